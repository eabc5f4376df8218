/*
 * Checks the unit actions that hand gear, a pet or item looks to the hero while a battle runs.
 * Each test starts a battle, applies one action to the hero and then compares the hero's weapons,
 * the battle's units or the pieces on the hero's figure with what is expected. The fixture puts
 * the loaded equipment catalogue into the global game config for the length of a test and puts the
 * earlier one back afterwards.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/unit/HeroWear.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/assets/Assets.h"
#include "meta/heroes/ApplyEquipmentItemConfig.h"
#include "meta/heroes/ApplyEquipmentItemView.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/pets/ApplyPetItemConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "presentation/localisation/Localization.h"

#include <algorithm>

namespace game {
namespace {

/// A battle whose level script hands the hero gear and a pet of the game's own content.
class HeroItemActionsTest : public BattleTest {
protected:
    HeroItemActionsTest() {
        Localization::LoadAtOnce();  // A pet's figure carries its name.
        // The config is shared by the whole process, so the catalogue found here is kept for the
        // destructor; without that, later tests would run on this one.
        _previous = Game::Config()->Equipments;
        Game::Config()->Equipments = Assets::Load<EquipmentsConfig>("Equipment/Equipments");
    }
    ~HeroItemActionsTest() override { Game::Config()->Equipments = _previous; }

private:
    Ref<EquipmentsConfig> _previous;
};

TEST_F(HeroItemActionsTest, AnItemOfAConfigurationArmsTheHeroWithItsWeapon) {
    StartBattle();
    const size_t before = TheHero().GetWeapons().size();
    const Ref<IUnitAction> action =
        Parse<IUnitAction>(R"({ "$type": "ApplyEquipmentItemConfig", "Config": "Equipment/Crowbar", "Rank": 2 })");
    const auto* loaded = dynamic_cast<const ApplyEquipmentItemConfig*>(action.Get());
    ASSERT_TRUE(loaded);
    // The JSON names no level, so this is the default that parsing leaves in place.
    EXPECT_EQ(loaded->Level, 1);
    action->Apply(TheHero(), UnitActionContext{});
    ASSERT_EQ(TheHero().GetWeapons().size(), before + 1);
    // Asks for the same rank 2 as the JSON. Equal input gives back the same built config, so the
    // two can be compared as references rather than field by field.
    const Ref<WeaponConfig> built = loaded->Config->GetWeaponArchetype(*Game::Config()->Equipments, 2, nullptr);
    EXPECT_EQ(TheHero().GetWeapons().back()->GetConfig(), built) << "the item's own built weapon";
}

TEST_F(HeroItemActionsTest, AnItemWithoutAWeaponAddsNoWeapon) {
    StartBattle();
    const size_t before = TheHero().GetWeapons().size();
    ApplyAction(R"({ "$type": "ApplyEquipmentItemConfig", "Config": "Equipment/Cap" })", TheHero());
    EXPECT_EQ(TheHero().GetWeapons().size(), before);
}

TEST_F(HeroItemActionsTest, APetOfAConfigurationFightsBesideTheHeroAtTheLevel) {
    StartBattle();
    const size_t before = Battle::Active->Units.size();
    const Ref<IUnitAction> action =
        Parse<IUnitAction>(R"({ "$type": "ApplyPetItemConfig", "Config": "Pets/Mutt", "Level": 3 })");
    const auto* loaded = dynamic_cast<const ApplyPetItemConfig*>(action.Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Level, 3);
    action->Apply(TheHero(), UnitActionContext{});
    // One battle step passes before the units are counted, so the pet need not be listed the
    // moment the action returns.
    Step();
    EXPECT_EQ(Battle::Active->Units.size(), before + 1);
}

TEST_F(HeroItemActionsTest, ItemLooksPutTheirPiecesOnTheHerosFigure) {
    const Ref<EquipmentItemConfig> look = New<EquipmentItemConfig>();
    look->SetAssetPath("Equipment/TestLook");
    look->Class = EquipmentClass::Helmet;
    const Handle<SceneObject> piece = Spawn(R"({ "HeroWear": { "Slot": "Helmet" } })");
    look->Wear = {piece->GetComponent<HeroWear>()};
    StartBattle();
    const Handle<HeroView> view = Cast<HeroView>(TheHero().Transform->View);
    ASSERT_TRUE(view);
    // The head hangs under the figure and becomes its one slot entry, so a helmet has a single
    // place to go.
    const Handle<SceneObject> head = Spawn("{}", &view->GetTransform());
    view->Transforms = {{.Slot = HeroWear::SlotType::Helmet, .Transform = &head->GetTransform()}};
    ApplyEquipmentItemView action;
    // The empty entry must be passed over without stopping the look before it from being applied.
    action.Configs = {look, nullptr};
    action.Apply(TheHero(), UnitActionContext{});
    const auto helmet = std::ranges::find_if(
        view->Wear, [](const Handle<HeroWear>& wear) { return wear && wear->Slot == HeroWear::SlotType::Helmet; });
    ASSERT_NE(helmet, view->Wear.end());
    // Being listed in Wear is not enough: the piece must also hang under the transform of its
    // slot.
    EXPECT_EQ((*helmet)->GetTransform().Parent(), &head->GetTransform());
}

}
}
