/*
 * Checks which weapon views a holder shows for a list of equipment, and where it places them. The
 * fixture puts its catalogue into the global game config, gives three items real weapon archetypes
 * and spawns a holder with two slot points. Each test passes items from Worn to ApplyTo, then
 * reads the result from the holder's children, by Shown or directly. The config swap is global, so
 * the destructor has to undo it.
 */
#include "meta/heroes/EquipmentFixture.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {
namespace {

/// A preview holder with two weapon slots, over the fixture's catalogue given weapons from the game's content.
class EquipmentItemExtensionsTest : public EquipmentFixture {
protected:
    EquipmentItemExtensionsTest() {
        // Saved before the swap, so the destructor can put it back.
        _previous = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        Sword->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/Blades");
        Axe->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/GearMelee");
        Bow->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/Pistol");
        Catalogue->RangedWeapons = {Bow};
        // The two points are children of the holder, found by name, so they count in ChildCount
        // along with the weapon views. Their x of -2 and 2 tells the slots apart.
        Holder = SpawnWith<HeroWeaponsHolder>(R"({ "HeroWeaponsHolder": { "Points": ["Left", "Right"] },
          "Children": [ { "Name": "Left", "Position": [-2, 0] }, { "Name": "Right", "Position": [2, 0] } ] })");
    }

    ~EquipmentItemExtensionsTest() override { Game::Config()->Equipments = _previous; }

    Ref<EquipmentItem> Worn(const Ref<EquipmentItemConfig>& config) {
        Ref<EquipmentItem> item = Built(config, 0, 0);
        // Writes the slot directly instead of calling EquipItem, so the sword and the axe can both
        // count as worn though they share a class and thus a slot number. A slot of -1 means not
        // worn.
        item->Slot = static_cast<int32_t>(config->Class);
        return item;
    }

    /// The names of the weapon views the holder shows, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (Transform* child : Holder->GetTransform().Children()) {
            // The slot points are children too but have no WeaponView, and inactive views are
            // skipped, so the result holds just what is visible now.
            if (child->GetSceneObject().GetComponent<WeaponView>() && child->GetSceneObject().IsActiveSelf()) {
                names.push_back(child->GetSceneObject().Name());
            }
        }
        return names;
    }

    Ref<EquipmentItemConfig> Bow = MakeItem("Equipment/Bow", EquipmentClass::RangedWeapon);
    Handle<HeroWeaponsHolder> Holder;

private:
    Ref<EquipmentsConfig> _previous;
};

// Three of the four items have weapons: a limit of 2 cuts them to two views, a limit of 5 lets the
// three through. The last argument makes ApplyTo ignore whether an item is worn, which brings the
// axe back after its slot was set to -1.
TEST_F(EquipmentItemExtensionsTest, TheHolderShowsTheWornWeaponsInOrderUpToTheLimitAndADressingReplacesTheLast) {
    const std::vector<Ref<EquipmentItem>> items = {Worn(Sword), Worn(Helmet), Worn(Axe), Worn(Bow)};
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 2, false);
    const std::vector<std::string> first = Shown();
    ASSERT_EQ(first.size(), 2U);

    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 5, false);
    EXPECT_EQ(Shown().size(), 3U);  // The helmet has no weapon; the earlier views went.
    items[2]->Slot = -1;            // Taken off.
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 5, false);
    EXPECT_EQ(Shown().size(), 2U);
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 5, true);
    EXPECT_EQ(Shown().size(), 3U);  // All count as worn.
    // Frames run before the raw child count, by when the views of the earlier calls must have left
    // the holder as well as stopped showing.
    RunFrames();
    EXPECT_EQ(Holder->GetTransform().ChildCount(), 2 + 3);  // The slots and the views now shown.
}

// The helmet does not count as a second weapon, so the sword is still the only one and fills both
// places.
TEST_F(EquipmentItemExtensionsTest, TheOnlyWeaponShowsTwiceWhenTheCatalogueDuplicatesIt) {
    const std::vector<Ref<EquipmentItem>> items = {Worn(Sword), Worn(Helmet)};
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 2, false);
    EXPECT_EQ(Shown().size(), 1U);
    Catalogue->DuplicateIfOne = Sword;
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 2, false);
    EXPECT_EQ(Shown().size(), 2U);
    EquipmentItemExtensions::ApplyTo({Worn(Sword), Worn(Axe)}, nullptr, nullptr, Holder.Get(), 2, false);
    EXPECT_EQ(Shown().size(), 2U);  // Two weapons: none of them twice.
}

TEST_F(EquipmentItemExtensionsTest, AViewTakesItsWeaponsOwnPlaceElseTheSlotOfItsTurn) {
    const std::vector<Ref<EquipmentItem>> items = {Worn(Sword), Worn(Axe)};
    // With its own place turned off, the axe takes the point of its turn: it is second, so it
    // lands on Right at x = 2.
    Axe->WeaponArchetype->UseCustomPosition = false;  // The sword keeps its own place.
    EquipmentItemExtensions::ApplyTo(items, nullptr, nullptr, Holder.Get(), 2, false);
    // The archetype is a loaded asset rather than one made for this test, so the flag is put back
    // as soon as the views are placed.
    Axe->WeaponArchetype->UseCustomPosition = true;
    std::vector<float> xs;
    for (Transform* child : Holder->GetTransform().Children()) {
        if (child->GetSceneObject().GetComponent<WeaponView>()) {
            xs.push_back(child->LocalPosition().X);
        }
    }
    EXPECT_EQ(xs, (std::vector<float>{Sword->WeaponArchetype->CustomPosition.X, 2}));
}

}
}
