#pragma once

#include "engine/object/Event.h"
#include "meta/heroes/IEquipmentItemUIData.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {

class Image;
class Label;
class Slider;

}

namespace game {

class Button;
class EquipmentItem;
class EquipmentItemRewardBase;
class IShopItemPrice;
class ItemIconUI;
class PriceIconListUI;
class PriceIconUI;
class RankLabel;
class RaritySwitcher;
class TagListView;
class TraitsListView;
class ValueDiffIndicator;

/// The details of one inventory entry (an item, its parts, a resource or a reward) with its rarity, rank, stat,
/// traits and tags, and its actions: equip, unequip, build, raise its class level or rank, exchange stars and
/// open its skins. Every rule is the equipment's; the popup only decides what it shows.
class EquipmentItemDetails final : public BehaviourWithPlayerProfile {
public:
    // What it shows.
    Handle<ItemIconUI> ItemIconUI;
    Handle<engine::Image> KindIcon;
    Handle<game::RankLabel> RankLabel;  ///< Optional.
    Handle<Label> Level;                ///< Optional.
    Handle<Label> Name;                 ///< Optional.
    Handle<Label> Description;
    Handle<engine::Image> OwnBonusIcon;
    Handle<Label> OwnBonus;
    Handle<engine::Image> EquippedBonusIcon;
    Handle<Label> EquippedBonus;
    /// Optional: how much more or less of its stat the item gives than the one worn in its class.
    Handle<ValueDiffIndicator> StatDiff;
    Handle<TraitsListView> TraitsList;  ///< Optional.
    Handle<TagListView> TagList;        ///< Optional.
    std::vector<Handle<RaritySwitcher>> RaritySwitchers;
    Handle<SceneObject> Wearable;  ///< Optional.
    std::vector<Handle<SceneObject>> ShowIfCanEquipObjects;

    // Its controls.
    Handle<SceneObject> Buttons;              ///< Optional.
    Handle<game::Button> ButtonEquip;         ///< Optional.
    Handle<game::Button> ButtonUnequip;       ///< Optional.
    Handle<game::Button> ButtonSkins;         ///< Optional.
    Handle<SceneObject> SkinsNotification;    ///< Optional.
    Handle<SceneObject> EquipmentItemSkinUI;  ///< Optional: the skin popup.
    Handle<game::Button> ButtonStarExchange;
    Handle<SceneObject> BuildPanel;
    Handle<SceneObject> BuildNotification;
    Handle<game::ItemIconUI> PartIcon;
    Handle<Slider> PartProgress;
    Handle<Label> PartText;
    Handle<Label> PartProgressText;
    Handle<PriceIconUI> PartProgressPrice;
    Handle<game::Button> UpgradeRankButton;
    Handle<PriceIconListUI> UpgradeRankPrice;
    Handle<SceneObject> UpgradeRankNotification;
    Handle<game::Button> ButtonUpgradeLevel;
    Handle<SceneObject> UpgradeLevelNotification;
    Handle<PriceIconUI> UpgradeLevelPrice;
    Handle<game::Button> ButtonUpgradeLevelMax;  ///< Optional: shown with ButtonUpgradeLevel.
    Handle<game::Button> ButtonBuyConfirm;       ///< Optional.
    Handle<PriceIconUI> ButtonBuyConfirmPrice;   ///< Optional.
    Handle<Label> ButtonBuyConfirmAmount;
    Handle<game::Button> ButtonMerge;      ///< Optional.
    Handle<SceneObject> MergePopup;        ///< Optional: the merge popup.
    Handle<game::Button> ButtonDowngrade;  ///< Optional.
    Handle<SceneObject> DowngradePopup;    ///< Optional: the downgrade popup.
    Handle<game::Button> ButtonTransfer;   ///< Optional.
    Handle<SceneObject> TransferPopup;     ///< Optional: the transfer popup.

    Ref<IEquipmentItemUIData> Item;
    bool ShowControls = false;
    /// After equip and unequip.
    Event<> OnBack;

    void SetTo(const Ref<IEquipmentItemUIData>& item, bool showControls);
    /// Shows the reward's item as a new item of that configuration.
    void SetTo(const EquipmentItemRewardBase& reward, bool showControls);
    void Refresh();

    void OnEquip();
    void OnUnequip();
    void OnBuild();
    void OnUpgradeLevel();
    void OnUpgradeLevelMax();
    void OnUpgradeRank();
    void OnStarExchange();
    void OnShowSkins();
    /// The merge popup for the item and the spare items it can take in.
    void OnMerge();
    /// The downgrade popup for the item.
    void OnDowngrade();
    /// The transfer popup: the ranks of the item worn in this item's slot move onto this one.
    void OnTransfer();
    void OnClose();
    void OnDelete() {}
    void OnDupilcate() {}
    /// Items cannot be removed from here; it only logs an error.
    void SetOnRemoveAction(std::function<void()> action);

    void DoEquip(int slot);
    void Show(const Ref<IEquipmentItemUIData>& item, int slotIndex);
    void InitBuyConfirmButton(const IShopItemPrice& price, int amount, std::function<void()> confirm);
    static bool CanShowSkinsButton(const IEquipmentItemUIData& item, bool showControls);
    bool HasActiveBonuses() const;
    void UpdateStarExchangeButton();

private:
    EquipmentItem* Equipment() const;
    /// What the next level of the item's class costs; 0 when it is free or has no price.
    int LevelPriceAmount() const;
    void ShowEquipment(EquipmentItem& item);
    void ShowStatDiff(EquipmentItem& item);
    void ShowCommon(bool equipped);
    void ShowBuildPanel();
    void UpdateRankMoveButtons();
    /// The worn item of the same class whose ranks this one can take over; none otherwise.
    Ref<EquipmentItem> TransferSource() const;

    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
