/*
 * Runs a wave's goals through real battle steps and checks how they decide the battle's result.
 * StartGoals turns a JSON list of goals into a spawn script, starts the battle and waits until
 * LevelGoals::Instance exists; a test then steps time and reads TheStats() or the live goal lists.
 * One test skips the spawn script and calls LevelGoals::Init directly, so that it can count goals
 * tick by tick.
 */
#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/GoalsPanelUI.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "battle/fixture/LevelScriptTest.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

const std::string Never = R"({"$type": "Conditions::Not", "Condition": "Always"})";

// The seconds are pasted in unquoted, so After("0.5") yields a JSON number.
std::string After(const std::string& seconds) {
    return R"({"$type": "Conditions::Time", "Interval": )" + seconds + "}";
}

class LevelGoalsTest : public LevelScriptTest {
protected:
    void StartGoals(const std::string& goals) {
        UseSpawn(R"({"Wave": {"Goals": [)" + Script(goals) + "]}}");
        StartBattle();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(LevelGoals::Instance); }));
    }
};

}

TEST_F(LevelGoalsTest, GoalsDecideTheWave) {
    using enum BattleStats::Results;
    // A wave is won once its last open goal is done, and Decider names that goal: "b" completes at
    // once, "a" after 1 s, so "a" decides. A side goal that is active does not hold the wave open,
    // but one still waiting for its trigger does. When both conditions hold together, completion
    // beats failure. A failure without FailLevel still ends in a win, with no deciding goal.
    const struct {
        std::string Goals;
        BattleStats::Results Result;
        std::string Decider;
    } cases[] = {
        {R"({"Id": "a"})", Win, "a"},
        {R"({"Id": "a", "Condtion": )" + After("1") + R"(}, {"Id": "b"})", Win, "a"},
        {R"({"Id": "a"}, {"Condtion": )" + Never + "}", None, ""},
        {R"({"Id": "a"}, {"SideGoal": true, "Condtion": )" + Never + "}", Win, "a"},
        {R"({"Id": "a"}, {"SideGoal": true, "TriggerCondtion": )" + Never + "}", None, ""},
        {R"({"SideGoal": true, "Condtion": )" + Never + "}", None, ""},
        {R"({"Id": "a", "FailLevel": true, "Condtion": "Always", "FailCondtion": "Always"})", Win, "a"},
        {R"({"Id": "a", "Condtion": )" + Never + R"(, "FailCondtion": )" + After("0.5") + "}", Win, ""},
        {R"({"Id": "a", "Condtion": )" + Never + R"(, "FailCondtion": "Always"})", Win, ""},
        {R"({"Id": "a", "FailLevel": true, "TriggerCondtion": )" + After("0.5") + R"(, "Condtion": )" + Never +
             R"(, "FailCondtion": "Always"}, {"Condtion": )" + Never + "}",
         Lose, "a"},
        {R"({"Id": "b", "TriggerCondtion": {"$type": "Conditions::LevelGoalCompleted",
            "Id": "a"}}, {"Id": "a"})",
         Win, "b"},
        {R"({"Id": "b", "Condtion": {"$type": "Conditions::LevelGoalCompleted", "Id": "a", "IncludeFailed": true}},
            {"Id": "a", "FailCondtion": "Always", "Condtion": )" +
             Never + "}",
         Win, "b"},
        {R"({"Id": "b", "Condtion": {"$type": "Conditions::LevelGoalCompleted", "Id": "a"}},
            {"Id": "a", "FailCondtion": "Always", "Condtion": )" +
             Never + "}",
         None, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Goals);
        StartGoals(each.Goals);
        StepSeconds(5);
        EXPECT_EQ(TheStats().Result, each.Result);
        // CompleteGoal is null while the wave is undecided and after a win through a failed goal,
        // which the rows write as "".
        EXPECT_EQ(TheStats().CompleteGoal ? TheStats().CompleteGoal->Config->Id : "", each.Decider);
    }
}

TEST_F(LevelGoalsTest, OneGoalMovesInATickAndEachScriptRunsOnce) {
    StartBattle();
    const auto lasting = Parse<GoalConfig>(Script(R"({"OnActivateExecutor": @a, "Condtion": )" + Never + "}"));
    const auto instant = Parse<GoalConfig>(Script(R"({"OnActivateExecutor": @a, "OnCompleteExecutor": @b})"));
    // Activation scripts run inside Init, for all three goals, even though two of them share one
    // config.
    LevelGoals::Init({lasting, lasting, instant}, {});
    EXPECT_EQ(Variable("a"), 3);
    // The active list grows by one goal per step, from 1 to 2, however many are ready.
    Step();
    EXPECT_EQ(LevelGoals::Instance->ActiveGoals.size(), 1u);
    Step();
    EXPECT_EQ(LevelGoals::Instance->ActiveGoals.size(), 2u);
    Step(5);
    EXPECT_EQ(Variable("a"), 3);
    EXPECT_EQ(Variable("b"), 1);
}

TEST_F(LevelGoalsTest, AReviveGivesAFailedGoalAnotherChance) {
    // Activation sets timer "t" to 1 s, and its end fails the goal well before the 9 s needed to
    // complete it. The revive script resets "t" to 60 s, so the second attempt can reach
    // completion.
    StartGoals(R"({"FailLevel": true, "Condtion": {"$type": "Conditions::Time", "Interval": 9},
        "OnActivateExecutor": {"$type": "SetTimerExecutor", "Name": "t", "Time": 1},
        "FailCondtion": {"$type": "Conditions::Timer", "Name": "t"}, "OnFailExecutor": @a,
        "OnFailReviveExecutor": {"$type": "SetTimerExecutor", "Name": "t", "Time": 60}})");
    ASSERT_TRUE(StepUntil([] { return TheStats().Result == BattleStats::Results::Lose; }));
    LevelGoals::Revive(TheStats().CompleteGoal);
    StepSeconds(1);
    EXPECT_TRUE(LevelGoals::Instance->FailedGoals.empty());
    EXPECT_TRUE(StepUntil([] { return LevelGoals::Instance->CompletedGoals.size() == 1; }));
    // The failure script ran for the first failure and not again after the revive.
    EXPECT_EQ(Variable("a"), 1);
}

TEST_F(LevelGoalsTest, ThePanelListsTheActiveGoals) {
    StartGoals(R"({"Description": "goal.survive", "Condtion": )" + After("2") + R"(},
        {"Description": "goal.reach_zone_in_time", "Condtion": )" +
               Never + R"(, "FailCondtion": )" + After("9") + "}");
    const auto panel = SpawnWith<GoalsPanelUI>(R"({"Template": "UI/Battle/GoalsPanel"})");
    StepSeconds(0.5f);
    ASSERT_EQ(panel->Goals.size(), 2u);
    // About 1.5 s of the 2 s remain, shown as the whole second 1.
    EXPECT_EQ(panel->Goals[0].Text->GetText(), "Survive for <color=\"green\">1</color> s");
    StepSeconds(2);
    const auto labels = panel->GetComponentsInChildren<Label>();
    // After 2.5 s the first goal is complete and its label has gone; the second has about 6.5 of
    // its 9 s left, shown as 6.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->PlainText(), "Reach the flag within 6 s");
}

}
