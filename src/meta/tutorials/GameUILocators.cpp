/*
 * Finds the on-screen control that a tutorial step should point at, where only a live screen can
 * name it. Most locators here first use another locator to find the screen's object, take the view
 * component from it and ask that view for the control. The order-board one goes through the open
 * task views instead and may narrow them to one slot. Each gives an empty handle when its screen
 * or control is not there, so callers must test the result.
 */
#include "meta/tutorials/GameUILocators.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/screens/EquipmentItemSkinUI.h"
#include "meta/heroes/screens/HeroEquipmentUI.h"
#include "meta/heroes/screens/InventoryUI.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardTaskUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "presentation/widgets/Button.h"

#include <optional>

namespace game {

DESCRIBE(UIObjectLocators::FirstEquipmentItem, UIObjectLocators::ISceneObjectLocator) {
    FIELD(InventoryUI);
    FIELD(Item).Optional();
}
DESCRIBE(UIObjectLocators::FirstEquipmentItemCanUpgradeRank, UIObjectLocators::ISceneObjectLocator) {
    FIELD(InventoryUI);
}
DESCRIBE(UIObjectLocators::EquippedItemWithNewSkin, UIObjectLocators::ISceneObjectLocator) {
    FIELD(HeroEquipmentUI);
}
DESCRIBE(UIObjectLocators::NewEquipmentSkinElement, UIObjectLocators::ISceneObjectLocator) {
    FIELD(SkinUI);
}
DESCRIBE(UIObjectLocators::FirstEquippedWeaponCanUpgrade, UIObjectLocators::ISceneObjectLocator) {
    FIELD(HeroEquipmentUI);
}
DESCRIBE(UIObjectLocators::OrderBoardTaskForRemove, UIObjectLocators::ISceneObjectLocator) {
    FIELD(Slot).Optional();
}

namespace UIObjectLocators {
namespace {

// The component must sit on the located object itself. A missing object and a missing component
// both give an empty handle, so callers need a single test.
template <class View>
Handle<View> ViewOn(const Ref<ISceneObjectLocator>& locator) {
    const Handle<SceneObject> found = locator->Locate(true);
    return found ? found->GetComponent<View>() : nullptr;
}

// Takes the first match in the order of the profile's item list. It returns a plain pointer that
// does not keep the configuration alive, so use it at once and do not store it.
const EquipmentItemConfig* FirstUpgradableUnequipped() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return nullptr;
    }
    for (const Ref<EquipmentItem>& item : profile->Equip().Items()) {
        if (!item->Equipped() && profile->Equip().CanUpgradeEquipmentRank(item.Get())) {
            return item->Config().Get();
        }
    }
    return nullptr;
}

}

Handle<SceneObject> FirstEquipmentItem::Locate(bool) const {
    // The type needs its game:: prefix because the field of the same name hides it inside the
    // class.
    const Handle<game::InventoryUI> inventory = ViewOn<game::InventoryUI>(InventoryUI);
    // Item is optional, and a null configuration is passed on as it is; the inventory view decides
    // what that means.
    return inventory ? inventory->GetFirstEquipmentView(Item.Get()) : nullptr;
}

Handle<SceneObject> FirstEquipmentItemCanUpgradeRank::Locate(bool) const {
    const Handle<game::InventoryUI> inventory = ViewOn<game::InventoryUI>(InventoryUI);
    // The profile picks the item but the inventory finds the cell, and the two are linked only by
    // the configuration. With nothing to upgrade, null is passed on.
    return inventory ? inventory->GetFirstEquipmentView(FirstUpgradableUnequipped()) : nullptr;
}

Handle<SceneObject> EquippedItemWithNewSkin::Locate(bool) const {
    const Handle<game::HeroEquipmentUI> screen = ViewOn<game::HeroEquipmentUI>(HeroEquipmentUI);
    return screen ? screen->GetItemWithNewSkinView() : nullptr;
}

Handle<SceneObject> NewEquipmentSkinElement::Locate(bool) const {
    const Handle<game::EquipmentItemSkinUI> screen = ViewOn<game::EquipmentItemSkinUI>(SkinUI);
    return screen ? screen->GetNewSkinElement() : nullptr;
}

Handle<SceneObject> FirstEquippedWeaponCanUpgrade::Locate(bool) const {
    const Handle<game::HeroEquipmentUI> screen = ViewOn<game::HeroEquipmentUI>(HeroEquipmentUI);
    return screen ? screen->GetFirstWeaponCanUpgradeView() : nullptr;
}

/// The close button of the view of the slot that the condition picks, or of any view when it picks none.
Handle<SceneObject> OrderBoardTaskForRemove::Locate(bool) const {
    // An empty Slot or a condition of another type leaves no slot picked, which widens the search
    // to all open views.
    const auto* condition = dynamic_cast<const QuestConditions::HasOrderBoardTaskForRemove*>(Slot.Get());
    const OrderBoardComponent::Slot* slot = condition ? condition->GetSlot() : nullptr;
    // An optional is used because 0 is a valid index and cannot stand for no choice.
    std::optional<int> index;
    if (slot && IGetCurrentPlayer::Profile()) {
        // The index is the distance from the start of the profile's slot array, so a pointer to
        // the third slot gives 2. This holds only while the condition returns a pointer into that
        // same array, not to a copy of the slot.
        index = static_cast<int>(slot - IGetCurrentPlayer::Profile()->OrderBoard().Slots().data());
    }
    for (const Handle<OrderBoardTaskUI>& view : OrderBoardTaskUI::OpenViews()) {
        // A null pointer tells the view that no particular slot is wanted. The first view that
        // offers a button wins.
        if (Handle<SceneObject> button = view->GetCloseButtonIfNeedSkip(index ? &*index : nullptr)) {
            return button;
        }
    }
    return nullptr;
}

}

}
