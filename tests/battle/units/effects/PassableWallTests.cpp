/*
 * Checks that a wall with a flying condition ignores collision with a unit while that unit is
 * flying, and collides again once the same unit stops flying.
 */
#include "battle/fixture/BattleTest.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

using PassableWallTest = BattleTest;

TEST_F(PassableWallTest, ItLetsAUnitThroughOnlyWhileItMeetsTheCondition) {
    StartBattle();
    const auto wall =
        SpawnWith<Collider>(R"({"Position": [9, 0], "BoxCollider": {}, "PassableWall": {"UnitPass": "Flying"}})");
    Unit& enemy = SpawnEnemy({5, 0});
    for (const bool flying : {true, false}) {
        enemy.SetIsFlying(flying);
        EXPECT_EQ(Physics::IsCollisionIgnored(*wall, *enemy.Transform->GetCollider()), flying);
    }
}

}

}
