#pragma once

#include "meta/quests/IQuestCondition.h"
#include "meta/tutorials/UIObjectLocators.h"

namespace game {

class EquipmentItemConfig;

/// Locators of the meta-game's own screens: each asks a live screen for the control that only it can name. The virus
/// lab's own are in its folder (VirusLabTutorialLocators.h), as the modes stand above the meta-game.
namespace UIObjectLocators {

/// The inventory cell of the first item of that configuration.
class FirstEquipmentItem final : public ISceneObjectLocator {
public:
    Ref<ISceneObjectLocator> InventoryUI;
    Ref<EquipmentItemConfig> Item;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The inventory cell of the first unequipped item whose rank can be raised.
class FirstEquipmentItemCanUpgradeRank final : public ISceneObjectLocator {
public:
    Ref<ISceneObjectLocator> InventoryUI;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The hero-equipment cell of an equipped item with a new skin.
class EquippedItemWithNewSkin final : public ISceneObjectLocator {
public:
    Ref<ISceneObjectLocator> HeroEquipmentUI;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The new skin on the skin screen.
class NewEquipmentSkinElement final : public ISceneObjectLocator {
public:
    Ref<ISceneObjectLocator> SkinUI;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The hero-equipment cell of the first equipped weapon that can be upgraded.
class FirstEquippedWeaponCanUpgrade final : public ISceneObjectLocator {
public:
    Ref<ISceneObjectLocator> HeroEquipmentUI;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The close button of the order-board task that a condition picks for removal.
class OrderBoardTaskForRemove final : public ISceneObjectLocator {
public:
    Ref<IQuestCondition> Slot;  ///< A QuestConditions::HasOrderBoardTaskForRemove.

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

}

}
