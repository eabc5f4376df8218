/*
 * Defines a landscape and a drop item of its own, describes them for reflection and runs a battle
 * on content that names them. It also swaps the movement of live units for one that ignores
 * orders. Together the tests show that the battle works with derived kinds through their base
 * types, and that a pooled unit gets its normal movement back in its next life.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/reflect/Reflection.h"

namespace game {

/// A landscape with a part that only one mode knows of.
class LandscapeWithFocus final : public Landscape {
public:
    // The content gives no value for this; it is filled from the child of the same name.
    Handle<Transform> Focus;
};

// The description lets content name the type and lets its own field be filled along with those of
// the base.
DESCRIBE(LandscapeWithFocus, Landscape) {
    FIELD(Focus);
}

/// An item with a value that only one mode knows of.
class PricedDropItemConfig final : public DropItemConfig {
public:
    int Price = 0;
};

DESCRIBE(PricedDropItemConfig, DropItemConfig) {
    FIELD(Price);
}

namespace {

/// Glides upwards whatever the unit is told.
class RailMove final : public IUnitMove {
public:
    explicit RailMove(Unit& unit) : _unit(unit) {}

    // Sets the same velocity on each update, one unit per second upwards, whatever the elapsed
    // time.
    void Update(float time) override { _unit->Transform->SetVelocity(Velocity()); }
    Vector2 Velocity() const override { return Vector2::Up; }
    Vector2 MoveDirection() const override { return Vector2::Up; }
    float FacingDirection() const override { return 1.0f; }
    bool CalcFacingDirectionFromMovement() const override { return false; }
    void SetCalcFacingDirectionFromMovement(bool calculate) override {}
    float AvoidObstaclesRadius() const override { return 0.0f; }
    void SetAvoidObstaclesRadius(float radius) override {}
    float KnockbackMultiplayer() const override { return 0.0f; }
    void SetKnockbackMultiplayer(float multiplier) override {}

private:
    // A Handle rather than a Ref, since the unit itself holds the move.
    Handle<Unit> _unit;
};

using OutsideKindsTest = BattleTest;

TEST_F(OutsideKindsTest, ABattleRunsOnADerivedLandscapeWithADerivedDrop) {
    AddContent("configs/Token.json", R"({"$type": "PricedDropItemConfig", "Drop": "Drops/Gold", "Price": 7})");
    UseLandscape(R"({"LandscapeWithFocus": {"DropSpawns": [{"Drop": "Token", "Points": [[0.5, 0]]}]},
        "Children": [{"Name": "Focus"}, {"Name": "SpawnArea", "ArenaSpawnArea": {},
            "PolygonCollider": {"IsTrigger": true, "Points": [[-9, -9], [9, -9], [0, 9]]},
            "EdgeCollider": {"Points": [[-9, -9], [9, -9], [0, 9], [-9, -9]]}}]})");
    StartBattle();
    const auto landscape = Cast<LandscapeWithFocus>(TheBattle().Arena->Landscape);
    ASSERT_TRUE(landscape);
    EXPECT_TRUE(landscape->Focus);
    EXPECT_TRUE(landscape->NavigationMap);

    const Ref<DropItemConfig> token = Assets::Require<DropItemConfig>("Token");
    // The token lies 0.5 from the hero, who picks it up without being steered.
    EXPECT_TRUE(StepUntil([&] { return TheStats().DropCollected.Contains(token); }));
    // Cloning through the base type must keep the derived type and its value.
    EXPECT_EQ(Cast<PricedDropItemConfig>(Clone(*token))->Price, 7);
}

TEST_F(OutsideKindsTest, AMoveIsReplacedInMidFightAndForOneLifeOnly) {
    StartBattle();
    Unit& walker = SpawnWalker({10, 0});
    StepSeconds(1);
    walker.Move = New<RailMove>(walker);
    TheHero().Move = New<RailMove>(TheHero());
    StepSeconds(2);
    // One second of walking took it from 10 to 8, then two seconds on the rail lifted it by 2.
    EXPECT_LT(Vector2::Distance(walker.Transform->Position, {8, 2}), 0.1f);
    EXPECT_LT(Vector2::Distance(TheHero().Transform->Position, {0, 2}), 0.1f);

    Kill(walker);
    // Gives the dead unit time to return to the pool, so that the next spawn gets the same object.
    StepSeconds(3);
    ASSERT_EQ(&SpawnWalker({10, 0}), &walker);
    StepSeconds(1);
    // With the rail still in place X would have stayed at 10.
    EXPECT_LT(walker.Transform->Position.X, 9);
}

}

}
