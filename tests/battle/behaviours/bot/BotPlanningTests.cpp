/*
 * Runs the bot's planner on small hand-drawn grids and compares its choices with values that can
 * be worked out by hand. MakeContext and MakeField build a BotV4Context that holds the grid, the
 * danger map and the held route, and the tests rebuild, evaluate or commit parts of it in place.
 * The order of calls inside a test therefore matters. Other tests cover the configuration asset,
 * the loot refusal log and the run statistics.
 */
#include "battle/behaviours/bot/BotStats.h"
#include "battle/behaviours/bot/BotV2Config.h"
#include "battle/behaviours/bot/BotV4Check.h"
#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/behaviours/bot/BotV4LootGoal.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace game {

namespace {

using BotPlanningTest = EngineTest;
using BotV4Check::FakeGoal;
using BotV4Check::MakeContext;
using BotV4Check::MakeField;

TEST_F(BotPlanningTest, TheSelfCheckPassesWhole) {
    const std::string report = BotV4Check::SelfCheck();
    EXPECT_TRUE(report.ends_with("\nитог: 20/20 OK")) << report;
    EXPECT_TRUE(report.starts_with("BotV4Check.SelfCheck\nOK    маршрут обходит стену: найден=True точек=6")) << report;
    EXPECT_NE(report.find("выбрана=(3, 2) индекс=1\n"), report.npos) << report;
    EXPECT_NE(report.find("исход=Hold правило=First\n"), report.npos) << report;
}

TEST_F(BotPlanningTest, TheConfigurationIsTheAssetOfItsName) {
    // The content has to be in place before Instance() is asked for the configuration. Metro is
    // listed twice to show that the first entry wins, 9 over 5, while Main is not listed and gets
    // 250.
    AddContent("configs/BotV2Config.json", R"({"$type": "BotV2Config", "HarmlessAreas": ["Mud", ""],
        "Escort": {"Enabled": false},
        "HardCap": {"ByMode": [{"Mode": "Metro", "HardCap": 9}, {"Mode": "Metro", "HardCap": 5}]}})");
    BotV2Config& config = BotV2Config::Instance();
    EXPECT_FALSE(config.Escort.Enabled);
    EXPECT_EQ(config.HardCap.For(BotRunType::Metro), 9);
    EXPECT_EQ(config.HardCap.For(BotRunType::Main), 250);
    EXPECT_TRUE(config.IsHarmlessArea("Mud"));
    EXPECT_FALSE(config.IsHarmlessArea("mud"));
    // A blank entry in the list must not make areas without a name harmless.
    EXPECT_FALSE(config.IsHarmlessArea(""));

    // Reading again into the same object replaces the list. The lookups above have already used
    // the old one, so nothing remembered from it may survive.
    Assets::Read(config, Json::Parse(R"({"HarmlessAreas": ["Ice"]})"));
    EXPECT_TRUE(config.IsHarmlessArea("Ice"));
    EXPECT_FALSE(config.IsHarmlessArea("Mud"));
}

TEST_F(BotPlanningTest, DangerStopsAtWallsAndAfterTenSteps) {
    // The first string is the upper row, y = 1, and cells past the end of a shorter row cannot be
    // entered. From {13, 1} to {3, 1} is 13 - 3 = 10 steps, while {13, 0} lies beyond the three
    // cells of the lower row. The threat at {-4, 0} is off the grid and must do no harm.
    const Ref<BotV4Context> context = MakeContext({"..#...........", "..#"}, {0, 0}, {{13, 1}, {-4, 0}});
    EXPECT_EQ(context->Danger->StepsAt({3, 1}), 10);
    EXPECT_EQ(context->Danger->StepsAt({13, 0}), BotV4Grid::Unreached);

    context->Danger->RebuildFrom(*context->Grid, {{0, 0}}, 0);
    EXPECT_EQ(context->Danger->StepsAt({3, 1}), BotV4Grid::Unreached);
    // Eleven steps along an open row is one more than the danger spreads.
    EXPECT_EQ(MakeContext({"............"}, {0, 0}, {{0, 0}})->Danger->StepsAt({11, 0}), BotV4Grid::Unreached);
}

TEST_F(BotPlanningTest, AHurtOrFleeingHeroFeelsSurroundedSooner) {
    struct Case {
        int Threat;
        int EnemiesNear;
        float Health;
        bool Retreating;
        bool Surrounded;
    };
    const Case cases[] = {
        {2, 0, 1.0f, false, true},   {3, 0, 1.0f, false, false},   {3, 0, 1.0f, true, true},
        {3, 0, 0.675f, false, true}, {4, 0, 0.675f, false, false}, {4, 0, 0.35f, false, true},
        {5, 0, 0.01f, false, false}, {9, 3, 1.0f, false, true},    {9, 2, 0.51f, false, false},
        {9, 2, 0.5f, false, true},
    };
    const Ref<BotV4Context> context = MakeField();
    for (const Case& test : cases) {
        // Hero and threat share row 2, so Threat is also their distance in steps. At full health 2
        // steps surround and 3 do not; retreating or 0.675 health stretches that to 3, and 0.35 to
        // 4, but 0.01 goes no further. Three enemies near are enough by themselves, or two at half
        // health.
        context->Danger->RebuildFrom(*context->Grid, {{test.Threat, 2}}, test.EnemiesNear);
        EXPECT_EQ(context->Danger->Surrounded(*context->Grid, {0, 2}, test.Health, test.Retreating), test.Surrounded)
            << "case " << &test - cases;
    }
}

TEST_F(BotPlanningTest, AHeldRouteIsDroppedOnceItIsCutOff) {
    const Ref<BotV4Context> context = MakeContext({"......"}, {0, 0});
    context->PlanMove(BotV4State::Collect, {5, 0}, 0);
    context->Path->Evaluate(context->RequestFor("Rule"));
    ASSERT_TRUE(context->Path->Commit("Rule", context->PathBuffer));

    context->HeroPos = {2, 0};
    EXPECT_TRUE(context->Path->Evaluate(context->RequestFor("Rule")).Kept);
    EXPECT_EQ(context->Path->Candidate().front(), (Vector2{2, 0}));

    context->Grid->Block({3, 0});
    // Reachability is computed separately from blocking, so it has to be refreshed before the
    // route is evaluated again.
    context->Grid->ComputeReachable({2, 0});
    EXPECT_FALSE(context->Path->Evaluate(context->RequestFor("Rule")).Reached);
    EXPECT_FALSE(context->Path->Commit("Rule", context->PathBuffer));
    // The refused commit leaves the buffer alone: it still has the five steps from {0, 0} to {5,
    // 0}.
    EXPECT_EQ(context->PathBuffer.size(), 5u);
}

TEST_F(BotPlanningTest, TheLadderRescuesTheSafestPlanAndIdlesWithoutAny) {
    const Ref<BotV4Context> context = MakeField({{5, 2}});
    const Ref<IBotV4Goal> offMap = New<FakeGoal>("OffMap", Vector2{30, 2});
    // Beside ends on the threat itself, Apart and AsFar three cells from it. Between those equals
    // the earlier in the list wins, until the committed rule names the other.
    const std::vector<Ref<IBotV4Goal>> goals = {offMap, New<FakeGoal>("Beside", Vector2{5, 2}, 9),
                                                New<FakeGoal>("Apart", Vector2{2, 2}, 9),
                                                New<FakeGoal>("AsFar", Vector2{2, 2}, 9)};
    const Ref<BotV4Core> core = New<BotV4Core>(context, goals);
    EXPECT_EQ(core->RunLadder(), BotV4Outcome::Move);
    EXPECT_EQ(core->Decision(), "Apart");
    EXPECT_EQ(core->Unreachable(), 1);

    context->Path->CommittedRule = "AsFar";
    core->RunLadder();
    EXPECT_EQ(core->Decision(), "AsFar");

    EXPECT_EQ(New<BotV4Core>(context, std::vector{offMap})->RunLadder(), BotV4Outcome::Idle);
    EXPECT_EQ(context->State, BotV4State::Idle);
    EXPECT_TRUE(context->Path->Held.empty());
}

TEST_F(BotPlanningTest, LootIsRefusedWithItsReasonsUnlessAGoalWantsIt) {
    const Ref<BotV4Context> context = MakeContext({"#######.......................", "#######"}, {7, 1}, {{12, 1}});
    const Ref<BotV4LootGoal> loot = New<BotV4LootGoal>();
    loot->Candidates = {{{29, 1}, 3}, {{0, 0}, 2}, {{13, 1}, 3}, {{4, 1}, 2}};
    BotV4Log::SetRefusals(true);
    EXPECT_FALSE(loot->TryTake(*context));
    EXPECT_FALSE(WasLogged("[Collect]"));

    BotV4Log::SetDecisions(true);
    loot->TryTake(*context);
    EXPECT_TRUE(WasLogged("[Collect] refuse: drops=4 герой=(7.0, 1.0) далеко=1 хуже=0 в_зоне=0 без_подхода=1 "
                          "под_ударом=1 вне_радиуса=1 ближайший_далёкий=22"));

    // The same spot, refused a moment ago for being 29 - 7 = 22 away, is accepted at GoalTier.
    loot->Candidates.push_back({{29, 1}, BotV4LootGoal::GoalTier});
    EXPECT_TRUE(loot->TryTake(*context));
    EXPECT_EQ(context->Target, (Vector2{29, 1}));
}

TEST_F(BotPlanningTest, StatisticsCountFlapsAndAverages) {
    EXPECT_EQ(BotStats::Summary(),
              "repicks=0 dangerForce=0 (0%) avgPlan=0.0s avgDangerCut=0.0s dist=0.0 flee=0% flap=0");
    BotStats::Tick(0.8f);
    BotStats::OnDangerForce();
    // The 0.8 s are shared by four repicks, giving 0.2 s, and by one danger cut, giving 0.8 s. B's
    // maximum distance is left out, so the average stays 3.0. The rule changes twice, but only the
    // return from B to A counts as a flap.
    for (const std::string_view rule : {"A", "A", "B", "A"}) {
        BotStats::OnRepick();
        BotStats::OnPlan(rule, rule == "B", rule == "B" ? std::numeric_limits<float>::max() : 3.0f);
    }
    EXPECT_EQ(BotStats::Summary(),
              "repicks=4 dangerForce=1 (25%) avgPlan=0.2s avgDangerCut=0.8s dist=3.0 flee=25% flap=1");
}

}

}
