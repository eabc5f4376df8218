#pragma once

#include "meta/heroes/EquipComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/tooltips/TooltipHelper.h"

#include <functional>
#include <vector>

namespace engine {

class CanvasGroup;
class Image;
class Label;

}

namespace game {

class Button;
class EquipmentItem;
class EquipmentsConfig;
class HeroConfig;
class IEquipmentItemUIData;
class IIconUIData;
class ItemIconRankUI;
class PetItem;
class RaritySwitcher;
class TextWithTitleTooltip;
class TitleWithDescriptionTooltipView;

/// The square icon of everything the player owns, wins or pays with: a picture on its rarity's background, an
/// amount, rank stars and small marks. A tap shows what the thing is (the details of equipment, a pet or a hero
/// behind it, its own popup or its text tooltip), or runs the owner's action.
class ItemIconUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Image> Background;  ///< Optional.
    Handle<Image> Icon;
    Handle<SceneObject> RankContainer;  ///< Optional.
    /// The first is copied for further stars.
    std::vector<Handle<ItemIconRankUI>> Ranks;
    float RanksOffset = 40.0f;  ///< Between two stars.
    bool ShowEmptyRank = false;
    Handle<Label> Amount;  ///< Optional.
    Handle<SceneObject> NewTagTemplate;
    Handle<SceneObject> NewTag;
    Handle<SceneObject> UpgradeTagTemplate;
    Handle<SceneObject> UpgradeTag;
    Handle<SceneObject> PartIcon;      ///< Optional.
    Handle<SceneObject> PartProgress;  ///< Made on first use.
    Handle<SceneObject> SelectedTagTemplate;
    Handle<SceneObject> SelectedTag;
    Handle<SceneObject> EquippedTemplate;
    Handle<SceneObject> Equipped;
    Handle<SceneObject> LockedTemplate;
    Handle<SceneObject> Locked;
    Handle<SceneObject> WearableTemplate;
    Handle<SceneObject> Wearable;
    Handle<engine::CanvasGroup> CanvasGroup;  ///< Optional: decides whether the icon takes taps.
    Handle<game::Button> Button;              ///< Optional.
    std::vector<Handle<RaritySwitcher>> RaritySwitchers;
    bool ShowTooltipOnTapByDefault = true;
    bool ShowEquipmentInfoIfItem = true;
    bool ShowPetInfoIfPet = true;
    bool IgnoreCustomUI = false;
    Handle<TitleWithDescriptionTooltipView> TooltipTemplate;
    bool OverrideTooltipTail = false;
    game::TooltipTailPosition TooltipTailPosition = game::TooltipTailPosition::Bottom;
    /// BlockTouch makes the tooltip one to press and hold.
    game::TooltipBackTouchBehaviour TooltipBackTouchBehaviour =
        game::TooltipBackTouchBehaviour::HideTooltipAndPassEvent;
    Handle<Label> Caption;  ///< Optional.
    Callback OnTapAction;
    Handle<Component> CustomUI;
    Ref<IIconUIData> Item;
    Ref<game::EquipmentItem> EquipmentItem;  ///< The equipment behind the data, if any.
    Ref<game::PetItem> PetItem;              ///< The pet behind the data, if any.
    Ref<HeroConfig> HeroItem;                ///< The hero behind the data, if any.

    /// Lists and popups pass false for every mark. Keeps the tap action of an earlier owner.
    void Init(const Ref<IIconUIData>& item, bool equiped = false, bool wearable = false, bool selected = false,
              bool upgrade = false, bool isNew = false, bool canEquip = false);
    /// The inventory's form: the marks follow the item and its badge, and the tap runs onTap.
    void Init(const Ref<IEquipmentItemUIData>& item, bool selected, Callback onTap,
              EquipComponent::EquipBudgeType equipBudgeType, bool wearable);
    /// Details and rank popups: a piece of gear shows no count of its spare copies, as in the inventory; any other
    /// item keeps its amount.
    void InitWithoutSpareCount(const Ref<IIconUIData>& item);
    void SetSelected(bool selected);
    void SetWearable(bool wearable);
    void SetUpgrade(bool upgrade);
    void SetNew(bool isNew);
    void SetLocked(bool locked);
    void SetAmount(const std::string& text);
    /// Red while the progress falls short.
    void SetProgress(int progress, int max);
    /// The parts bar, made from the equipment's template on first use.
    void SetPartProgress(float current, float max);
    void SetOnTapAction(Callback onTap);
    void OnTap();
    void ShowItemInfo();
    /// Made on first use.
    Ref<TextWithTitleTooltip> Tooltip();
    /// Centred in a row; configure styles each star.
    void SetRankStars(int count, const std::function<void(ItemIconRankUI&, int)>& configure);

    bool NeedShowTooltip() const;
    bool NeedShowEquipmentInfo() const;
    bool NeedShowPetInfo() const;

private:
    void Resolve(const IIconUIData& resolved);
    /// Whether the icon takes taps: while it shows some information, or, when told so, for its tap action.
    void UpdateTapTarget(bool hasTapAction);
    void ShowRank(bool canEquip);
    void ShowEquipmentRank(int rank);
    void ShowStars(int stars);
    const EquipmentsConfig* Catalogue() const;
    void ShowEquipmentInfo();
    void ShowPetInfo();
    void ShowHeroInfo();
    void OnPressed();
    void OnReleased();
    bool IsPressAndHold() const;

    void WhenCreated() override;

    Ref<TextWithTitleTooltip> _tooltip;
};

}
