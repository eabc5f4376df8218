#pragma once

#include "meta/quests/IQuestCondition.h"
#include "meta/tutorials/UIObjectLocators.h"

namespace game {

class Button;
class EquipmentItemConfig;

/// Locators of the meta-game's own screens: each asks a live screen for the control that only it can name.
namespace UIObjectLocators {

enum class VirusLabShopType { Cash = 0, Coins = 1 };

/// What the virus-lab event's tutorial locators share.
class VirusLabTutorialLocators {
public:
    /// None for a missing button; otherwise the button with its own object.
    static Ref<LocatedUIButton> Create(const Handle<game::Button>& button);
    /// The buy button of the skill in the opened virus-lab shop.
    static Handle<game::Button> FindSkillBuyButton(const Ref<Object>& skill);
};

/// The buy button of one of the virus-lab event's shops.
class VirusLabShopButtonLocator final : public UIButtonLocator {
public:
    VirusLabShopType Shop = VirusLabShopType::Cash;

    Ref<LocatedUIButton> Locate() const override;
};

/// The buy button of a skill in the opened virus-lab shop.
class VirusLabSkillBuyButtonLocator final : public UIButtonLocator {
public:
    Ref<Object> Skill;  ///< A virus-lab skill configuration.

    Ref<LocatedUIButton> Locate() const override;
};

class VirusLabSkillBuyObjectLocator final : public ISceneObjectLocator {
public:
    Ref<Object> Skill;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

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
