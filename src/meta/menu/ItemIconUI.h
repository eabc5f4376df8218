#pragma once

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
class IIconUIData;
class ItemIconRankUI;
class TextWithTitleTooltip;
class TitleWithDescriptionTooltipView;

/// The square icon of everything the player owns, wins or pays with: a picture on its rarity's background, an
/// amount, rank stars and small marks. A tap shows what the thing is, or runs the owner's action.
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
    Handle<SceneObject> PartIcon;  ///< Optional.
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
    bool ShowTooltipOnTapByDefault = true;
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

    /// Lists and popups pass false for every mark. Keeps the tap action of an earlier owner.
    void Init(const Ref<IIconUIData>& item, bool equiped = false, bool wearable = false, bool selected = false,
              bool upgrade = false, bool isNew = false, bool canEquip = false);
    void SetSelected(bool selected);
    void SetWearable(bool wearable);
    void SetUpgrade(bool upgrade);
    void SetNew(bool isNew);
    void SetLocked(bool locked);
    void SetAmount(const std::string& text);
    /// Red while the progress falls short.
    void SetProgress(int progress, int max);
    void SetOnTapAction(Callback onTap);
    void OnTap();
    void ShowItemInfo();
    /// Made on first use.
    Ref<TextWithTitleTooltip> Tooltip();
    /// Centred in a row; configure styles each star.
    void SetRankStars(int count, const std::function<void(ItemIconRankUI&, int)>& configure);

private:
    bool NeedShowTooltip() const;
    void UpdateTapTarget();
    void ShowStars(int stars);
    void OnPressed();
    void OnReleased();
    bool IsPressAndHold() const;

    void WhenCreated() override;

    Ref<TextWithTitleTooltip> _tooltip;
};

}
