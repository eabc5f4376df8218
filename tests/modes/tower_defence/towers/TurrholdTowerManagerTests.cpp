/*
 * Takes a bought gun tower through a fight: CreateTowerUnits replaces the point's visual with a
 * unit that shoots, and DestroyTowerUnits removes the unit and shows the visual again. The
 * weapon's numbers are checked both on its config and by the health that enemies lose. Points with
 * nothing to fight with must pass through the same call unchanged.
 */
#include "battle/behaviours/components/WeaponController.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/values/IValueGetter.h"
#include "modes/tower_defence/build_points/TurrholdBuildPointTest.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"

namespace game {
namespace {

/// A gun tower point at (10, 0) with two levels bought: its tower fights at the gun's local level 1, with 45 damage
/// every 0.4 s within 5.5. The hero is unarmed, so whatever hits an enemy is the tower.
class TurrholdTowerManagerTest : public TurrholdBuildPointTest {
protected:
    Ref<TurrholdTowerManager> TowerManager = New<TurrholdTowerManager>();
    Handle<TurrholdTowerBuildPoint> Point;

    TurrholdTowerManagerTest() {
        // The two levels are saved before the point is placed, so it comes up with its tower
        // already standing.
        Turrhold().SaveBuildPointState("gate", 2);
        Point = PlaceTowerPoint(R"({ "Template": "Turrhold/TowerPoint", "Id": "gate", "Position": [10, 0] })");
        TowerManager->Init(Turrhold(), Event, {}, {});
    }
};

TEST_F(TurrholdTowerManagerTest, AFightTurnsTheVisualIntoATowerThatShootsWithItsLevelsWeapon) {
    ASSERT_TRUE(Point->Visual());
    TowerManager->CreateTowerUnits(Towers, nullptr);
    ASSERT_EQ(TowerManager->ActiveTowerUnits().size(), 1u);
    Unit& tower = *TowerManager->ActiveTowerUnits().at(0);
    // The unit stands at the same spot as the visual, so the visual has to be hidden while the
    // unit fights.
    EXPECT_FALSE(Point->Visual()->IsActiveSelf());
    EXPECT_TRUE(tower.Health->IgnoreDamage);
    EXPECT_TRUE(tower.Transform->Position.IsNear({10, 0}));
    const Ref<WeaponConfig> weapon = tower.GetComponent<WeaponController>()->Weapon->Config;
    EXPECT_FLOAT_EQ(weapon->CustomDamage->Get(), 45.0f);
    EXPECT_FLOAT_EQ(weapon->Range, 5.5f);
    EXPECT_FLOAT_EQ(weapon->Firerate->Get(), 0.4f);

    // One enemy is 3 from the tower and the other 9, on either side of the 5.5 range. With 10000
    // health neither can die during the test.
    Unit& near = SpawnEnemy({13, 0}, R"({"Stats": {"Health": 10000}})");
    Unit& far = SpawnEnemy({10, 9}, R"({"Stats": {"Health": 10000}})");
    StepSeconds(2.0f);
    const float lost = 10000.0f - near.Health->Health;
    // Two seconds at 0.4 s a shot have room for about five hits. Asking for three, 135 damage,
    // leaves slack for the start of the fight.
    EXPECT_GE(lost, 3 * 45.0f);
    // A remainder of zero means the loss is made of whole 45-damage hits.
    EXPECT_FLOAT_EQ(std::fmod(lost, 45.0f), 0.0f);
    EXPECT_FLOAT_EQ(far.Health->Health, 10000.0f) << "out of range";
}

TEST_F(TurrholdTowerManagerTest, DisposingTheFightBringsTheVisualBackAndForgetsTheCopies) {
    TowerManager->CreateTowerUnits(Towers, nullptr);
    // One tower fights, so one weapon copy is held. It must go together with the unit.
    EXPECT_EQ(TowerManager->WeaponClones.size(), 1u);
    TowerManager->DestroyTowerUnits(Towers);
    EXPECT_TRUE(TowerManager->ActiveTowerUnits().empty());
    EXPECT_TRUE(TowerManager->WeaponClones.empty());
    EXPECT_TRUE(Point->Visual()->IsActiveSelf());
}

TEST_F(TurrholdTowerManagerTest, PointsWithoutATowerOrAFightingUnitStayAsTheyAre) {
    const Handle<TurrholdTowerBuildPoint> empty =
        PlaceTowerPoint(R"({ "Template": "Turrhold/TowerPoint", "Id": "empty", "Position": [-10, 0] })");
    // The statue has a level bought and so has a visual, but its type names no unit. The empty
    // point has no saved level and therefore no visual.
    Turrhold().SaveBuildPointState("statue", 1);
    const Handle<TurrholdTowerBuildPoint> statue = PlaceTowerPoint(R"({ "Template": "Turrhold/TowerPoint",
        "Id": "statue", "Position": [0, 10], "TowerTypes": [{ "$type": "TurrholdTowerTypeConfig",
          "DefaultTemplate": "Turrhold/Towers/Gun1", "Levels": [{ "Cost": 5 }] }] })");
    ASSERT_TRUE(statue->Visual());
    TowerManager->CreateTowerUnits(Towers, nullptr);
    EXPECT_EQ(TowerManager->ActiveTowerUnits().size(), 1u) << "only the gun at the gate fights";
    EXPECT_TRUE(statue->Visual()->IsActiveSelf()) << "a type without a unit stays a visual";
    EXPECT_FALSE(empty->Visual());
}

}
}
