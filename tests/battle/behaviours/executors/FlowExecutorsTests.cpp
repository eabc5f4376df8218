/*
 * Runs level scripts through the flow executors and checks how often their children run, when
 * completion is reported and which context they receive. The scripts are JSON in which @a and @b
 * stand for executors that count their runs in variables, so each result can be read back after a
 * number of 0.02 s steps. The later tests feed contexts to position selectors and conditions,
 * including empty and missing parts. Those defaults differ between the condition families, so they
 * are pinned down case by case.
 */
#include "battle/behaviours/executors/DamageConditions.h"
#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/FlowExecutors.h"
#include "battle/behaviours/executors/OverrideExecutorPosition.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/fixture/LevelScriptTest.h"

namespace game {

namespace {

using FlowExecutorsTest = LevelScriptTest;

/// Remembers what it was run with, and then spoils the current evaluation context.
class ContextProbe final : public ExecutorBase {
public:
    Ref<IExecutorContext> Seen;
    Ref<EvaluationContext> SeenCurrent;

    Routine Activate(Ref<IExecutorContext> context) override {
        Seen = context;
        SeenCurrent = EvaluationContext::Current();
        // Clearing the shared current context makes this a bad neighbour: an executor that runs
        // after it sees the right one only if the parent sets it again for each child.
        EvaluationContext::SetCurrent({});
        co_return;
    }
};

}

TEST_F(FlowExecutorsTest, RunTheirChildrenAndEndOnTime) {
    const struct {
        const char* Json;
        // Counted before the first step, so it separates the children started immediately from
        // those that waited.
        int RunsAtOnce;
        int Runs;
        int Steps;
    } cases[] = {
        {"[]", 0, 0, 0},
        {"[@a, 0.09, @a]", 1, 2, 5},
        {R"({"$type": "WaitTimeValueExecutor", "Time": 0.05})", 0, 0, 3},
        {R"({"$type": "ParallelExecutor"})", 0, 0, 0},
        {R"({"$type": "ParallelExecutor", "Executors": [@a, @a]})", 2, 2, 0},
        {R"({"$type": "ParallelExecutor", "Executors": [[0.09, @a], [0.05, @a], @a]})", 1, 3, 6},
        {R"({"$type": "RepeatExecutor", "Repeat": 2.9, "Executor": [@a, 0.05]})", 2, 2, 4},
        {R"({"$type": "RepeatExecutor", "Repeat": -1, "Executor": @a})", 0, 0, 0},
        {R"({"$type": "RepeatByTimeExecutor", "Repeat": 3, "Executor": [@a, 9]})", 1, 3, 3},
        {R"({"$type": "RepeatByTimeExecutor", "Repeat": 2.5, "TimeInterval": 0.05, "Executor": @a})", 1, 3, 9},
        {R"({"$type": "RepeatByTimeExecutor", "IsTimeRepeat": true, "Repeat": 1, "TimeInterval": 0.25,
            "Executor": @a})",
         1, 4, 52},
        {R"({"$type": "ByConditionExecutor", "Condition": {"$type": "StaticConditions::All"},
            "Executor": [0.01, @a]})",
         0, 1, 1},
        {R"({"$type": "ByConditionExecutor", "Condition": {"$type": "StaticConditions::Any"},
            "Executor": [9, @a]})",
         0, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Json);
        // A fresh battle for each case starts the counting from zero.
        StartBattle();
        bool done = false;
        RunExecutor(Script(each.Json), {}, [&done] { done = true; });
        EXPECT_EQ(Variable("a"), each.RunsAtOnce);
        int steps = 0;
        // The limit keeps a script that does not finish from hanging the test.
        for (; !done && steps < 100; ++steps) {
            Step();
        }
        EXPECT_EQ(steps, each.Steps);
        EXPECT_EQ(Variable("a"), each.Runs);
    }
}

TEST_F(FlowExecutorsTest, AFailedChildCountsAsDoneAndLeavingStopsAllSilently) {
    StartBattle();
    int completions = 0;
    const Callback count = [&completions] { ++completions; };
    const auto parallel = New<ParallelExecutor>();
    // A wait without its Time value fails when it runs. The parallel executor must still complete,
    // or everything queued after it would be stuck.
    parallel->Executors = {New<WaitTimeValueExecutor>()};
    parallel->Run(New<ExecutorContext>(), count);
    EXPECT_TRUE(TakeError(""));
    EXPECT_EQ(completions, 1);

    RunExecutor(Script(R"({"$type": "RepeatByTimeExecutor", "Executor": @a})"), {}, count);
    Step(9);
    Battle::Exit();
    RunExecutor(Script("@a"), {}, count);
    Step(5);
    // One run at the start and one in each of the nine steps make 10. Leaving the battle stops the
    // repeat, and the script started afterwards neither runs nor reports completion.
    EXPECT_EQ(Variable("a"), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlowExecutorsTest, ChildrenGetTheContext) {
    StartBattle();
    const auto probe = New<ContextProbe>();
    const auto moved = New<OverrideExecutorPosition>();
    moved->Position = Parse<IPositionSelector>("[3, 4]");
    moved->Executor = probe;
    const auto sequence = New<SequenceExecutor>();
    // The first probe spoils the current context on purpose; the second one, behind the moved
    // position, must see it restored.
    sequence->Executors = {New<ContextProbe>(), moved};
    const auto variables = New<EvaluationContext>();
    sequence->Run(New<ExecutorContext>(TheHero(), Vector2::One, variables, nullptr, "Named"));

    EXPECT_EQ(probe->SeenCurrent, variables);
    EXPECT_EQ(probe->Seen->Context(), variables);
    EXPECT_EQ(probe->Seen->Owner(), &TheHero());
    EXPECT_EQ(probe->Seen->Position(), (Vector2{3, 4}));
    // Owner and variables pass through the override, but the statistics name is not carried over.
    EXPECT_EQ(probe->Seen->StatisticsName(), "");
}

TEST_F(FlowExecutorsTest, SelectorsChooseTheirPoints) {
    StartBattle();
    const Vector2 hero = {19, 0};
    const Vector2 run = {-5, 5};
    Stand(hero);
    const struct {
        // Continues the type name begun in the loop below, so each entry closes the quote itself
        // before listing its fields.
        std::string Kind;
        Vector2 Center;
        float Nearest;
        float Farthest;
        bool Inside = false;
    } cases[] = {
        {R"(RandomPointOnCircle", "Radius": 2)", run, 2, 2},
        {R"(RandomPointInRadius", "Radius": 2)", run, 0, 2},
        {R"(RandomPointOnCircleAroundHero", "Radius": 3)", hero, 3, 3},
        {R"(RandomPointInRadiusAroundHero", "MinRadius": 4, "Radius": 5,
            "SkipPointNotInsideArea": true)",
         hero, 4, 5, true},
        {R"(RandomPointInRadiusAroundHero", "MinRadius": 90, "Radius": 91,
            "SkipPointNotInsideArea": true)",
         hero, 90, 91},
        {R"(RandomInSpawnArea")", hero, 0, 40, true},
        {R"(PointNearHero", "Offset": [-1, 2])", {18, 2}, 0, 0},
        {R"(Unit", "Selector": "Hero")", hero, 0, 0},
    };
    const auto context = New<ExecutorContext>(nullptr, run);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Kind);
        const auto selector = Parse<IPositionSelector>(R"({"$type": "OverrideExecutorPosition::)" + each.Kind + "}");
        // The points are random, so each selector is drawn from repeatedly; the bounds allow 0.01
        // for rounding.
        for (int draw = 0; draw < 20; ++draw) {
            const Vector2 point = selector->Get(*context);
            EXPECT_GE(Vector2::Distance(point, each.Center), each.Nearest - 0.01f);
            EXPECT_LE(Vector2::Distance(point, each.Center), each.Farthest + 0.01f);
            EXPECT_TRUE(!each.Inside || point.X < 20.5f);
        }
    }
    const auto nobody = Parse<IPositionSelector>(R"({"$type": "OverrideExecutorPosition::Unit",
        "Selector": {"$type": "UnitSelectors::UnitByCondition", "Condition": "Enemy"}})");
    // With no unit to be found the point falls back to zero and an error is reported.
    EXPECT_EQ(nobody->Get(*context), Vector2::Zero);
    EXPECT_TRUE(TakeError("Unit not found"));
}

TEST_F(FlowExecutorsTest, ATriggerRunsItsScriptsAsOftenAsAllowed) {
    // The exit count of -1 means no limit, so three visits run it three times. The enter script
    // has no count set and runs once.
    StartWith(R"({"Template": "Props/Zone", "Position": [9, 0],
        "OnTriggerEnterExitRunExecutor": {"EnterExecutor": @a, "ExitExecutor": @b, "ExitRunCount": -1}})");
    for (int visit = 0; visit < 3; ++visit) {
        Stand({9, 0});
        Stand({0, 0});
    }
    EXPECT_EQ(Variable("a"), 1);
    EXPECT_EQ(Variable("b"), 3);
}

TEST_F(FlowExecutorsTest, ExecutorConditionsAnswer) {
    StartBattle();
    const std::tuple<const char*, Vector2, bool> cases[] = {
        {R"({"$type": "ExecutorConditions::IsPointInsideArea"})", {18, 0}, true},
        {R"({"$type": "ExecutorConditions::IsPointInsideArea"})", {25, 0}, false},
        {R"({"$type": "ExecutorConditions::IsPointInsideArea", "ToCollider": 5})", {18, 0}, false},
        {R"({"$type": "StaticConditions::Not"})", {}, false},
        {R"({"$type": "StaticConditions::Not", "Condition": {"$type": "StaticConditions::False"}})", {}, true},
        {R"({"$type": "StaticConditions::Any", "Conditions": [{"$type": "StaticConditions::False"},
            {"$type": "StaticConditions::True"}]})",
         {},
         true},
        {R"({"$type": "StaticConditions::All", "Conditions": [{"$type": "StaticConditions::True"},
            {"$type": "StaticConditions::False"}]})",
         {},
         false},
        {R"({"$type": "Conditions::Unit::EnemyCount", "Count": 0})", {}, true},
    };
    for (const auto& [json, point, met] : cases) {
        EXPECT_EQ(Parse<IExecutorCondition>(json)->IsMet(*New<ExecutorContext>(nullptr, point)), met) << json;
    }
}

TEST_F(FlowExecutorsTest, DamageConditionsTakeWhatIsMissingAsMet) {
    StartBattle();
    const std::string melee = R"({"$type": "DamageConditions::IsDamageType", "DamageType": "Melee"})";
    const std::string ranged = R"({"$type": "DamageConditions::IsDamageType", "DamageType": "Ranged"})";
    const std::pair<std::string, bool> cases[] = {
        {R"(Any")", true},
        {R"(Not")", true},
        {R"(Not", "Condition": )" + melee, false},
        {R"(Any", "Conditions": [)" + ranged + "]", false},
        {R"(Any", "Conditions": [null, )" + ranged + "]", true},
        {R"(All", "Conditions": [null, )" + melee + "]", true},
        {R"(All", "Conditions": [)" + melee + "," + ranged + "]", false},
    };
    Damage damage;
    damage.DamageType = DamageType::Melee;
    for (const auto& [kind, met] : cases) {
        const auto condition =
            Parse<DamageConditions::IDamageCondition>(R"({"$type": "DamageConditions::)" + kind + "}");
        EXPECT_EQ(condition->IsMet(damage, TheHero()), met) << kind;
    }
}

}
