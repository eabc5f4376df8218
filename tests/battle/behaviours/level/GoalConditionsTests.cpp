/*
 * Checks the conditions that decide whether a goal of a level is reached: timers, object states,
 * unit counts, zones, drops, rewards and cleared waves. A helper parses a condition from JSON and
 * hangs it on a component that updates it in each step, so that stepping the battle advances it.
 * Tests then change the battle and ask the condition again, or read the progress bar it shows.
 * Some conditions also enter their zone or drop in a shared registry, which must be empty again
 * once no goal needs it.
 */
#include "battle/behaviours/level/CollectConditions.h"
#include "battle/behaviours/level/TriggerZoneIndicator.h"
#include "battle/behaviours/level/ZoneConditions.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/fixture/LevelScriptTest.h"
#include "battle/fixture/TokenReward.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/hud/WaveProgressUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

/// Updates a condition in every step, as a goal does.
class ConditionDriver final : public Component {
public:
    // The member has the same name as its type, so the type has to be written with its namespace.
    Ref<game::Condition> Condition;

private:
    // There is no check for null, so the condition must be set before the first step after the
    // component is added.
    void EachFixedStep() override { Condition->Update(); }
};

const std::string Zone = R"({"Template": "Props/Zone", "Position": [9, 0]})";
// The second point has twice the scale, so a zone that follows the route must grow as well as
// move.
const std::string Route = R"({"WayPoints": {}, "Children": [{"Position": [0, 9]}, {"Position": [1, 9], "Scale": 2}]})";
// Fields without the outer braces, to be joined with others into one condition.
const std::string Enemies = R"("Unit": {"$type": "UnitSelectors::UnitByCondition", "Condition": "Enemy"})";

class GoalConditionsTest : public LevelScriptTest {
protected:
    // Returns the very condition that the driver updates, so a test sees its progress. A kind
    // "Time" with the field "Interval": 0 becomes {"$type": "Conditions::Time","Interval": 0}; the
    // comma is added only if there are fields, as a trailing one would break the JSON.
    static Ref<Condition> Make(const std::string& kind, const std::string& fields = "") {
        const std::string json =
            R"({"$type": "Conditions::)" + kind + "\"" + (fields.empty() ? "" : ",") + fields + "}";
        const auto driver = Battle::NewSceneObject("Driver")->AddComponent<ConditionDriver>();
        driver->Condition = Parse<IConditionCreator>(json)->Create();
        return driver->Condition;
    }

    // Steps once so that the bar can take up the latest count. A bar must exist, because the last
    // element of the list is read without a check.
    static std::string NewestBarText() {
        Step();
        return Scenes::FindComponents<WaveProgressUI>().back()->Text->GetText();
    }
};

}

TEST_F(GoalConditionsTest, KindsAnswerAsTheBattleChanges) {
    // The hero is passed as the killer, and the half second leaves time for the death to be
    // processed.
    const Callback kill = [] {
        Kill(*TheBattle().Enemies.at(0), TheHero());
        StepSeconds(0.5f);
    };
    const Callback wait = [] { StepSeconds(2.1f); };
    const Callback nothing = [] {};
    // Each row gives the answer right after creation and again after the change. An empty list is
    // met when all must hold and not met when any would do. A time of 0 is not met at first,
    // because it needs an update, and a timer that was never set counts as run out.
    const struct {
        std::string Kind;
        std::string Fields;
        bool MetBefore;
        Callback Change;
        bool MetAfter;
    } cases[] = {
        {"List", "", true, nothing, true},
        {"List", R"("Any": true)", false, nothing, false},
        {"List", R"("Conditions": ["Always", {"$type": "Conditions::Time", "Interval": 2}])", false, wait, true},
        {"List", R"("Any": true, "Conditions": [{"$type": "Conditions::Time", "Interval": 2},
            "Always"])",
         true, wait, true},
        {"Time", R"("Interval": 0)", false, wait, true},
        {"Timer", R"("Name": "unset")", true, nothing, true},
        {"TimeFromBattleVariable", R"("Variable": "a")", false, wait, true},
        {"TimeFromBattleVariable", R"("Variable": "missing")", false, wait, false},
        {"TimeFromBattleVariable", R"("Variable": "a")", false,
         [] {
             // The variable goes from 1 to 3 after the condition was made. The 2.1 seconds would
             // be enough for 1 but not for 3, so the condition must follow the current value and
             // not the one it started with.
             RunExecutor(Script("[@a, @a]"));
             StepSeconds(2.1f);
         },
         false},
        {"DeactivateObject", R"("ObjectName": "Wall")", false, [] { Scenes::FindObject("Wall")->SetActive(false); },
         true},
        {"DeactivateObject", R"("ObjectName": "Wall")", false, [] { DestroyImmediate(Scenes::FindObject("Wall")); },
         true},
        {"ActivateObject", R"("ObjectName": "Gate")", false,
         [] {
             RunExecutor(R"({"$type": "SetActiveSceneObjectByNameExecutor", "ObjectName": "Gate", "Active": true})");
         },
         true},
        {"AllDropCollected", "", true, [] { TheBattle().CreateDrop(*Battle::Config->Drop.Gold, {9, 9}); }, false},
        {"PathCompleted", "", false, [] { TheBattle().GoalPathProgress = 1; }, true},
        {"Unit::UnitCount", Enemies + R"(, "Count": 0)", false, kill, true},
        {"Unit::EnemyCount", R"("Count": "> 0")", true, kill, false},
        {"Unit::HasUnit", Enemies, true, kill, false},
        {"Unit::KillOtherHeroes", "", true, nothing, true},
        {"Unit::UnitCondition", Enemies + R"(, "Condition": "HealthIsFull")", true, kill, false},
        {"Unit::DistanceToHero", Enemies + R"(, "Distance": "< 3")", false, [] { Stand({3, 0}); }, true},
        {"Unit::UnitKillsCount", R"("Count": 1, "ShowProgressUI": true)", false, kill, true},
        {"Unit::UnitKillsCount", R"("Count": 1, "UnitConfig": "Tests/Battle/Dummy")", false, kill, true},
        {"Unit::UnitKillsCount", R"("Count": 1, "UnitConfig": "Other")", false, kill, false},
        {"Unit::EnemyKillsByType", R"("Count": 1, "ShowUI": true)", false, kill, true},
        {"Unit::EnemyKillsByType", R"("Count": 1, "Type": "Elite")", false, kill, false},
    };
    // A second enemy config, so that a kill of the dummy can be one that does not match the
    // filter.
    Assets::Add("Other", MakeEnemy());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Kind + each.Fields);
        // The level is built anew for each row, since the changes destroy, switch or kill what the
        // next row needs.
        StartWith(R"({"Name": "Wall"}, {"Name": "Gate", "Active": false, "ForSearchInactiveSceneObject": {}})");
        // Sets the variable to 1 and creates the one enemy that the unit conditions look at.
        RunExecutor(Script(R"([@a, {"$type": "CreateUnitExecutor", "Unit": "Tests/Battle/Dummy"}])"), {5, 0});
        Step();
        const Ref<Condition> condition = Make(each.Kind, each.Fields);
        EXPECT_EQ(condition->IsMet(), each.MetBefore);
        each.Change();
        EXPECT_EQ(condition->IsMet(), each.MetAfter);
    }
}

TEST_F(GoalConditionsTest, WhatIsMissingIsLoggedAndNeverMet) {
    StartBattle();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ActivateZone", R"("TriggerName": "Lost")", "Trigger collider not exist Lost"},
        {"EnterZoneCondition", R"("TriggerName": "Lost")", "Trigger collider not exist Lost"},
        {"ActivateMovingZoneCondition", R"("Teleport": true)", "Trigger collider not exist "},
        {"ActivateMovingZoneCondition", R"("Indicator": "Props/Zone")", "Failed to find way points"},
        {"ActivateObject", R"("ObjectName": "Lost")", "Failed to find Lost"},
    };
    for (const auto& [kind, fields, error] : cases) {
        // A condition whose object is missing can still be created; it logs the problem and
        // remains unmet. The two moving zones differ in what they lack: the first has no
        // indicator, and the second has one but finds no route in this level.
        const Ref<Condition> condition = Make(kind, fields);
        Step(2);
        EXPECT_TRUE(TakeError(error)) << kind;
        EXPECT_FALSE(condition->IsMet()) << kind;
    }
}

TEST_F(GoalConditionsTest, AZoneKeepsOrLosesAStay) {
    const struct {
        std::string Fields;
        bool ShowsProgressOutside;
        // The stay that is still needed after 2 seconds inside and 1 outside, out of 4. Without
        // saving it is all 4, and with saving it is the other 2. A decrease of 10 takes 10 percent
        // of the 4 seconds for each second outside, so 0.4 is lost and 2.4 is needed.
        float SecondsNeededAfter;
    } cases[] = {
        {"", false, 4},
        {R"(, "SaveProgressIfExitZone": true)", true, 2},
        {R"(, "SaveProgressIfExitZone": true, "ProgressDecreaseByTimeWhenExitZone": 10)", false, 2.4f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Fields);
        StartWith(Zone);
        const Ref<Condition> held = Make("ActivateZone", R"("TriggerName": "Zone", "Time": 4)" + each.Fields);
        Stand({9, 0}, 2);
        Stand({0, 0}, 1);
        EXPECT_EQ(First<TriggerZoneIndicator>()->View->IsActiveSelf(), each.ShowsProgressOutside);
        Stand({9, 0}, each.SecondsNeededAfter - 0.1f);
        EXPECT_FALSE(held->IsMet());
        StepSeconds(0.2f);
        EXPECT_TRUE(held->IsMet());
        // Being met does not take the zone off the list; that happens when the goal is completed.
        EXPECT_EQ(Conditions::ActivateZone::Registry::Zones.size(), 1u);
        held->OnComplete();
        EXPECT_TRUE(Conditions::ActivateZone::Registry::Zones.empty());
    }
}

TEST_F(GoalConditionsTest, LeavingAZoneThatWasNotYetWatchedBanksNothing) {
    StartWith(Zone);
    // The hero has been inside for longer than the 4 seconds needed before the condition exists.
    // Counting that time when he leaves would fill the progress at once.
    Stand({9, 0}, 5);
    const Ref<Condition> held = Make("ActivateZone", R"("TriggerName": "Zone", "Time": 4,
        "SaveProgressIfExitZone": true)");
    Stand({0, 0});
    EXPECT_EQ(held->ValueForDescription(), " 0%");
}

TEST_F(GoalConditionsTest, AZoneToReachIsListedUntilItIsEntered) {
    StartWith(Zone);
    const Ref<Condition> reached = Make("EnterZoneCondition", R"("TriggerName": "Zone", "ShowArrow": true)");
    std::vector<Handle<Transform>> zones;
    Conditions::EnterZoneCondition::Registry::AppendTo(zones);
    // Appending a second time must not list the zone twice.
    Conditions::EnterZoneCondition::Registry::AppendTo(zones);
    EXPECT_EQ(zones.size(), 1u);
    EXPECT_FALSE(reached->IsMet());
    // Entering once is enough: the condition stays met after the hero has left, and the zone goes
    // off the list without a call to OnComplete.
    Stand({9, 0});
    Stand({0, 0});
    EXPECT_TRUE(reached->IsMet());
    EXPECT_TRUE(Conditions::EnterZoneCondition::Registry::Zones.empty());
}

TEST_F(GoalConditionsTest, AMovingZoneFallsBackAndStaysMetAtItsEnd) {
    for (const std::string teleport : {"true", "false"}) {
        SCOPED_TRACE(teleport);
        StartWith(Route);
        const Ref<Condition> followed =
            Make("ActivateMovingZoneCondition",
                 R"("Indicator": "Props/Zone", "Time": 4, "RollbackTimeMultiplayer": 0.5, "Teleport": )" + teleport);
        // One second of progress falls by half a second while the hero is away, so 3.3 more make
        // 3.8 of 4. Without the rollback it would be 4.3 and already met.
        Stand({0, 9}, 1);
        Stand({0, 0}, 1);
        Stand({0, 9}, 3.3f);
        EXPECT_FALSE(followed->IsMet());
        // Runs well past the end, where the zone must rest on the last point with its scale and
        // the condition must stay met. The route is so short that the hero at its start is still
        // inside.
        StepSeconds(5);
        EXPECT_TRUE(followed->IsMet());
        const Transform& zone = First<TriggerZoneIndicator>()->GetTransform();
        EXPECT_NEAR(zone.Position().X, 1, 0.001f);
        EXPECT_NEAR(zone.LocalScale().X, 2, 0.001f);
    }
}

TEST_F(GoalConditionsTest, DropsCountUntilTheGoalMovesOn) {
    StartBattle();
    const Ref<DropItemConfig> coin = Battle::Config->Drop.Gold;
    const Ref<Condition> three = Make("DropCollected", R"("Drop": "Tests/Battle/Coin", "Amount": 3, "ShowUI": false)");
    // Value takes precedence over Amount and is rounded up, so 1.2 asks for 2 coins and not 9.
    const Ref<Condition> two = Make("DropCollected", R"("Drop": "Tests/Battle/Coin", "Amount": 9, "Value": 1.2)");
    // A different drop, which must not count towards either goal.
    TheHero().AddDrop(New<DropItemConfig>());
    TheHero().AddDrop(coin);
    EXPECT_FALSE(two->IsMet());
    TheHero().AddDrop(coin);
    EXPECT_TRUE(two->IsMet());
    two->OnComplete();
    // The other condition still wants this coin, so completing one must not remove it from the
    // shared goal drops. It goes only when the last one completes.
    EXPECT_TRUE(Conditions::DropCollected::GoalDrops::Contains(coin));
    TheHero().AddDrop(coin);
    EXPECT_TRUE(three->IsMet());
    // A third coin was collected after this goal was completed, and its bar must not move. The
    // other condition shows no bar, so this is the newest.
    EXPECT_EQ(NewestBarText(), "2/2");
    three->OnComplete();
    EXPECT_FALSE(Conditions::DropCollected::GoalDrops::Contains(coin));
}

TEST_F(GoalConditionsTest, GoldCountsAtTheNextPickUpAndRewardsByKind) {
    StartBattle();
    TheStats().SetGoldCollected(120);
    const Ref<Condition> gold = Make("GoldCollected", R"("Amount": 100)");
    // The 120 collected earlier exceed the amount, but the condition looks only when the gold
    // changes. It then compares the whole total, so a single further coin is enough.
    EXPECT_FALSE(gold->IsMet());
    TheStats().SetGoldCollected(121);
    EXPECT_TRUE(gold->IsMet());

    const auto filter = New<Conditions::RewardCollected::ConcreteReward>();
    // The reward serves as a sample of the kind to match. Its own amount of 7 must not enter the
    // count or be changed by it.
    filter->Reward = New<TokenReward>(1, 7);
    const auto creator = New<Conditions::RewardCollected>();
    creator->Condition = filter;
    creator->Amount = New<ValueGetters::Value>(5.0f);
    // Made without a driver: the count comes from the rewards as they are added and not from
    // updates.
    const Ref<Condition> rewards = creator->Create();
    // Each reward is worth 2 and only kind 1 matches, which gives 2 + 2 = 4 of 5.
    for (const int kind : {1, 2, 1}) {
        TheStats().AddReward(New<TokenReward>(kind, 2));
    }
    EXPECT_EQ(NewestBarText(), "4/5");
    EXPECT_EQ(filter->Reward->AmountDrop(), 7);
}

TEST_F(GoalConditionsTest, AWaveIsClearedOnceAllHaveSpawnedAndDied) {
    // The enemies come at second 2, so the battle is empty for a while at first. That must not
    // pass for a cleared wave.
    UseSpawn(R"({"Wave": {"Goals": [{"Condtion": "Unit::KillAllEnemiesAtWave"}], "SpawnProcesses": [
        {"StartTime": 2, "SpawnsCount": 1, "EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 5}}]}})");
    Battle::Config->ShowMarksWhenEnemyCount = 2;
    StartBattle();
    ASSERT_TRUE(StepUntil([] { return TheBattle().Enemies.size() == 5; }));
    // With five enemies left the bar shows no number. It appears once no more than
    // ShowMarksWhenEnemyCount, here 2, are alive.
    EXPECT_EQ(NewestBarText(), "");
    // Walks a copy that leaves out the first enemy, because each kill takes a unit out of the
    // battle's own list.
    for (const Ref<Unit>& enemy : std::vector(TheBattle().Enemies.begin() + 1, TheBattle().Enemies.end())) {
        Kill(*enemy);
    }
    StepSeconds(1);
    EXPECT_EQ(NewestBarText(), "1");
    EXPECT_FALSE(TheBattle().WaveCompleted);
    Kill(*TheBattle().Enemies.at(0));
    // The last death completes the wave, and the bar goes with it.
    Step(3);
    EXPECT_TRUE(TheBattle().WaveCompleted);
    EXPECT_FALSE(First<WaveProgressUI>());
}

TEST_F(GoalConditionsTest, OnlyTheLastEnemiesOfAWaveAreMarked) {
    UseSpawn(R"({"Wave": {"Goals": [{"Condtion": "Unit::KillAllEnemiesAtWave"}], "SpawnProcesses": [
        {"SpawnsCount": 1, "EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 3}}]}})");
    Battle::Config->ShowMarksWhenEnemyCount = 2;
    Battle::Config->EnemyMark = Templates::Load<MarkOnScreenBorderUI>("UI/Battle/EnemyMark");
    StartBattle();
    const auto marks = SceneObject::Create("Marks")->AddComponent<MarksOnScreenUI>();
    ASSERT_TRUE(StepUntil([] { return TheBattle().Enemies.size() == 3; }));
    // Three enemies are above the limit of 2 and get no marks. After one kill both that are left
    // are marked, and after another just one.
    for (const size_t expected : {0u, 2u, 1u}) {
        StepSeconds(1.5f);
        EXPECT_EQ(marks->Marks.size(), expected);
        Kill(*TheBattle().Enemies.at(0));
    }
}

TEST_F(GoalConditionsTest, EveryRivalHeroMustFall) {
    // Two bots and the hero make three, one for each spawn point. Both rivals have to die, and the
    // death of the first alone is not enough.
    Settings->BotsCount = 2;
    StartWith(R"({"ArenaHeroSpawns": {"Spawns": ["A", "B", "C"]},
        "Children": [{"Name": "A"}, {"Name": "B", "Position": [9, 0]}, {"Name": "C", "Position": [-9, 0]}]})");
    const Ref<Condition> lastStanding = Make("Unit::KillOtherHeroes");
    Kill(*TheBattle().Heroes.at(1));
    EXPECT_FALSE(lastStanding->IsMet());
    Kill(*TheBattle().Heroes.at(2));
    EXPECT_TRUE(lastStanding->IsMet());
}

TEST_F(GoalConditionsTest, AnEmptyWaveIsNotClearedInTheFirstSecond) {
    UseSpawn(R"({"Wave": {"Goals": [{"Condtion": "Unit::KillAllEnemiesAtWave"}]}})");
    StartBattle();
    // With nothing to spawn, the wave is still not cleared until about one second of battle time
    // has passed.
    ASSERT_TRUE(StepUntil([] { return TheBattle().WaveCompleted; }));
    EXPECT_NEAR(TheBattle().Time, 1, 0.05f);
}

}
