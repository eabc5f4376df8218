/*
 * Builds units in a battle, changes them through actions written as JSON, then asks conditions and
 * selectors about them and compares the answers with tables. One elite enemy and the hero act as
 * opposites, so a row with two different answers shows that the unit asked matters, and a row with
 * equal answers shows a constant or battle-wide question. The remaining tests cover the camera,
 * the use of a condition without a unit, and the number of units a selector returns.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "core/interfaces/IStaticCondition.h"

namespace game {

namespace {

using UnitConditionsTest = VocabularyTest;

TEST_F(UnitConditionsTest, AnswerForAHurtEliteAndForTheHero) {
    Unit& elite = SpawnEnemy({3, 0}, R"({"Type": "Elite"})");
    // The later health rows rest on this hit: 15 of 30 points remain, which satisfies both the
    // exact value 15 and "<= 50" percent, while the untouched hero still counts as full.
    Hit(elite, 15);
    Apply("SetFlying", "", elite);
    Apply("SpeedUp", R"("ToPercent": 50)", elite);
    Apply("IgnoreVelocity", R"("Type": "Knockback")", elite);
    Apply("LockInstanKill", "", elite);
    Apply("SetCooldown", R"("TimerId": "Roar")", elite);
    Apply("SetGhost", "", TheHero());
    Apply("BattleProxy::SetBattleBool", R"("Name": "Open", "Value": true)", elite);
    Step();

    // Empty groups give their neutral answers: All without conditions is met, Any without
    // conditions is not. HeroProxy is met for the elite too, because it asks the hero whatever
    // unit is passed in, and only the hero was made a ghost.
    const struct {
        const char* Kind;
        const char* Fields;
        bool ForElite;
        bool ForHero;
    } cases[] = {
        {"All", "", true, true},
        {"All", R"("Conditions": ["Enemy", "AlwaysTrue"])", true, false},
        {"Any", "", false, false},
        {"Any", R"("Conditions": ["AlwaysFalse", "Hero"])", false, true},
        {"Not", R"("Condition": ["Enemy", "Flying"])", false, true},
        {"BattleBoolCondition", R"("Value": "Open")", true, true},
        {"BattleBoolCondition", R"("Value": "Unknown")", false, false},
        {"BattleInMenu", "", false, false},
        {"BattleWaveCondition", R"("Condition": "< 2")", true, true},
        {"Chance", R"("Percent": 0)", false, false},
        {"ChanceValue", R"("Percent": 100)", true, true},
        {"Compare", R"("Value": 3, "Comparator": "> 2")", true, true},
        {"HeroStat", R"("Stat": "Attack", "Value": 10)", true, true},
        {"HeroProxy", R"("Condition": "Ghost")", true, true},
        {"EnemyType", R"("Type": "Elite")", true, false},
        {"EnemyType", R"("Type": "Basic")", false, false},
        {"ByConfig", R"("Config": "Tests/Battle/Dummy")", false, false},
        {"IsMoving", "", false, false},
        {"CanAddVelocity", R"("Type": "Knockback")", false, true},
        {"SpeedMultiplayer", R"("Condition": 1.5)", true, false},
        {"CheckCooldown", "", true, true},
        {"CheckCooldown", R"("TimerId": "Roar")", false, true},
        {"HasLockInstantKill", "", true, false},
        {"Health", R"("Value": 15)", true, false},
        {"HealthPercent", R"("Percent": "<= 50")", true, false},
        {"HealthIsFull", "", false, true},
    };
    for (const auto& [kind, fields, forElite, forHero] : cases) {
        EXPECT_EQ(IsMet(kind, fields, elite), forElite) << kind << fields;
        EXPECT_EQ(IsMet(kind, fields, TheHero()), forHero) << kind << fields;
    }

    // The elite stands at (3, 0) and the hero at the origin, so the ranges 3.1 and 2.9 bracket the
    // distance of 3 from both sides.
    EXPECT_TRUE(IsMet("InRangeFromHero", R"("Range": 3.1)", elite));
    EXPECT_FALSE(IsMet("InRangeFromHero", R"("Range": 2.9)", elite));
    // The elite came from inline JSON and so failed ByConfig above; a unit created from the asset
    // itself is needed for the positive answer.
    Unit& dummy = *TheBattle().CreateUnit(*Assets::Require<EnemyConfig>("Tests/Battle/Dummy"), {9, 9});
    EXPECT_TRUE(IsMet("ByConfig", R"("Config": "Tests/Battle/Dummy")", dummy));
}

TEST_F(UnitConditionsTest, VisibilityFollowsTheMainCamera) {
    Spawn(R"({"Position": [0, 0, -10], "Camera": {}})");
    EXPECT_TRUE(IsMet("VisibleInScreen", "", TheHero()));
    EXPECT_FALSE(IsMet("VisibleInScreen", "", SpawnEnemy({0, 18})));
}

TEST_F(UnitConditionsTest, BattleWideOnesServeExecutorsAndBareQuestions) {
    // The type has to be set before StartBattle for the battle to begin as a menu battle. One JSON
    // text is then parsed through two interfaces, neither of which is handed a unit.
    Settings->BattleType = BattleType::BattleInMainMenu;
    StartBattle();
    const std::string inMenu = Kind("UnitConditions::BattleInMenu");
    EXPECT_TRUE(Parse<IStaticCondition>(inMenu)->IsMet());
    EXPECT_TRUE(Parse<IExecutorCondition>(inMenu)->IsMet(*New<ExecutorContext>()));
    Apply("SetFlying", "", TheHero());
    // In the menu battle SetFlying leaves the hero on the ground.
    EXPECT_FALSE(TheHero().IsFlying());

    EndBattle();
    EXPECT_FALSE(Parse<IStaticCondition>(inMenu)->IsMet());
}

TEST_F(UnitConditionsTest, SelectorsPickAsManyAsAsked) {
    SpawnEnemy({3, 0});
    SpawnEnemy({5, 0});
    // Three units exist, the hero and two enemies. A Count of 2.9 yields 2, so the fraction is
    // dropped, since rounding up would have found a third unit. Asking for 3 enemies stops at the
    // 2 available unless repeats are allowed.
    const struct {
        const char* Kind;
        const char* Fields;
        size_t Count;
        size_t Distinct;
    } cases[] = {
        {"Hero", "", 1, 1},
        {"Heroes", "", 1, 1},
        {"UnitByCondition", R"("Condition": "Enemy")", 2, 2},
        {"RandomUnit", R"("Condition": "Hero")", 1, 1},
        {"RandomUnit", R"("Condition": "AlwaysFalse")", 0, 0},
        {"RandomUnits", R"("Count": 2.9)", 2, 2},
        {"RandomUnits", R"("Condition": "Enemy", "Count": 3)", 2, 2},
        {"RandomUnits", R"("Condition": "Enemy", "Count": 5, "CanBeNotUniqueWhenNotEnough": true)", 5, 2},
        {"RandomUnits", R"("Condition": "Hero", "Count": 3, "Unique": false)", 3, 1},
    };
    for (const auto& [kind, fields, count, distinct] : cases) {
        const std::string json = Kind(std::string("UnitSelectors::") + kind, fields);
        const auto units = Parse<UnitSelectors::IUnitSelector>(json)->GetUnits();
        EXPECT_EQ(units.size(), count) << json;
        // The set collapses repeats, so five picks from two enemies must still contain both of
        // them.
        EXPECT_EQ(std::unordered_set(units.begin(), units.end()).size(), distinct) << json;
    }
}

}

}
