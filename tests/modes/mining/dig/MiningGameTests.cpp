/*
 * Tests the assembled mining game together with its reward progress and level updaters. A tool
 * changes the real field, the stock and the saved model at once, and the same move is played later
 * on the animated field as Update advances. Long runs under fixed seeds let the planner choose the
 * moves, to show that it does not get stuck and that the shown field catches up. The last group
 * drives the progress objects and level updaters alone, over a configuration each test fills
 * itself, with lambdas receiving what would be granted or reported.
 */
#include "MiningProfileFixture.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/analytics/IAnalyticService.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

/// Keeps the analytics events that reach it.
class MiningEventService final : public Component, public IAnalyticService {
public:
    // In the order sent; an event without parameters is kept with an empty Json.
    std::vector<std::pair<std::string, Json>> Events;

    std::string Id() const override { return "Test"; }
    void Init() override {}
    void SendEvent(const std::string& name) override { Events.emplace_back(name, Json()); }
    void SendEvent(const std::string& name, const Json& parameters) override { Events.emplace_back(name, parameters); }

    // Picks out the reached-level events and gives their level as text, so a report of level 100
    // reads "100".
    std::vector<std::string> Levels() const {
        std::vector<std::string> levels;
        for (const auto& [name, parameters] : Events) {
            if (name == "MiningReachLevel") {
                levels.push_back(parameters["MiningLevel"].Dump());
            }
        }
        return levels;
    }
};

DESCRIBE(MiningEventService, Component, IAnalyticService) {}

namespace {

class MiningGameTest : public MiningProfileTest {
protected:
    /// The unlocked cell of the window's top row that the shovel can dig, leftmost.
    static std::int32_t DiggableTopColumn(MiningGame& mining) {
        // Tests on a new mine combine the column found here with row -4, so they count on that
        // being its top row.
        const std::int32_t top = mining.Helper().LevelToFirstCellPosition(mining.RealField().TargetLevel());
        for (std::int32_t x = 0; x < 7; ++x) {
            NotAbleToApplyReason reason = NotAbleToApplyReason::None;
            // The tool is also refused for lack of stock or while a move is being replayed, so the
            // search only works before the first move or after its replay.
            if (mining.CanApplyTool(MiningToolType::Shovel, x, top, reason)) {
                return x;
            }
        }
        // A column that does not exist, for a row with nothing to dig.
        return -1;
    }
};

TEST_F(MiningGameTest, ToolIsRefusedForItsStockBeforeItsCellAndWhileTheFieldReplays) {
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    // Two refusals apply here, no drill in stock and no such column; the reason shows that the
    // stock is looked at first.
    EXPECT_FALSE(mining->CanApplyTool(MiningToolType::Drill, -5, 0, reason));
    EXPECT_EQ(reason, NotAbleToApplyReason::NotEnoughTool) << "no drill, whatever the cell";

    // One drill removes the first refusal, so the same call now fails on the cell.
    Mining().AddToolResource(MiningToolType::Drill, 1);
    EXPECT_FALSE(mining->CanApplyTool(MiningToolType::Drill, -5, 0, reason));
    EXPECT_EQ(reason, NotAbleToApplyReason::CellIsNotExists);

    const std::int32_t x = DiggableTopColumn(*mining);
    ASSERT_GE(x, 0);
    // Update is not called after this move, so the animated field still has it queued and even a
    // drill in stock is refused.
    mining->ApplyTool(MiningToolType::Shovel, x, -4);
    EXPECT_FALSE(mining->CanProcessQuickMining());
    EXPECT_FALSE(mining->CanApplyTool(MiningToolType::Drill, x, -4, reason));
    EXPECT_EQ(reason, NotAbleToApplyReason::PlayingActions);
    EXPECT_THROW(mining->GetTool(static_cast<MiningToolType>(5), mining->RealField()), std::exception);
}

TEST_F(MiningGameTest, MoveChangesTheRealFieldAndTheModelAtOnceAndTheAnimatedFieldLater) {
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    const std::int32_t x = DiggableTopColumn(*mining);
    ASSERT_GE(x, 0);
    const std::int32_t shovels = Mining().ShovelResource().GetAmount();
    const std::int32_t health = mining->RealField().GetCell(x, -4).Health();
    std::vector<Vector2Int> changed;
    // Listens to the animated field: the list stays empty through ApplyTool and fills only during
    // Update.
    mining->SubscribeOnBeforeCellChanged([&changed](std::int32_t cx, std::int32_t cy) { changed.push_back({cx, cy}); });

    mining->ApplyTool(MiningToolType::Shovel, x, -4);

    EXPECT_EQ(Mining().ShovelResource().GetAmount(), shovels - 1);
    EXPECT_EQ(mining->GetShovelRewards().GetCurrentValue(), 1);
    EXPECT_EQ(Model().ShovelsUsed, 1) << "saved after the move";
    EXPECT_EQ(mining->RealField().GetCell(x, -4).Health(), health - 1);
    EXPECT_EQ(mining->GetCell(x, -4).Health(), health) << "the screen's field has not played it yet";
    EXPECT_TRUE(changed.empty());

    // One second is long enough for the shovel's hit to come due on the animated field.
    mining->Update(1.0f);
    EXPECT_EQ(mining->GetCell(x, -4).Health(), health - 1);
    EXPECT_FALSE(changed.empty());
    // The dig may have moved the level. Then no action is waiting any more, but the scroll may
    // still hold back the next move.
    EXPECT_TRUE(mining->CanProcessQuickMining() || mining->LevelUpdater().IsScrolling());
}

TEST_F(MiningGameTest, ShovelDuringItsInfinityPeriodCostsNothingButCounts) {
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    Mining().ShovelResource().AddInfinityTime(3600);
    // Read after the infinity period has begun, so the comparison covers the move alone.
    const std::int32_t shovels = Mining().ShovelResource().GetAmount();
    mining->ApplyTool(MiningToolType::Shovel, DiggableTopColumn(*mining), -4);
    EXPECT_EQ(Mining().ShovelResource().GetAmount(), shovels);
    EXPECT_EQ(mining->GetShovelRewards().GetCurrentValue(), 1);
}

TEST_F(MiningGameTest, EveryHundredLevelsCrossedIsReportedOnce) {
    // Both consents are cleared first, so that AcceptAll starts from the same state whatever the
    // preferences held before.
    engine::Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
    engine::Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
    CheckAgreements::AcceptAll();
    const Handle<SceneObject> host = Spawn(R"({ "Name": "Analytics" })");
    const Handle<MiningEventService> service = host->AddComponent<MiningEventService>();
    host->AddComponent<Analytics>();
    RunFrames(2);
    struct Case {
        std::int32_t Level;
        // Open rows directly under the level row. One strike then carries the level to Level + 1 +
        // EmptyBelow, as in 199 + 1 + 1 = 201.
        std::int32_t EmptyBelow;
        std::int32_t Deepest;  ///< As saved; 0 in a record older than the step back.
        std::int32_t Reached;
        // A hundred counts when the move reaches or passes it: 99 to 100 sends "100" and 199 to
        // 201 sends "200", but 100 to 103 starts on its hundred and sends nothing.
        std::vector<std::string> Sent;
    };
    // The last mine stepped back from level 230 to a way on at 199: the hundred it crosses again was reported then.
    for (const Case& c : {Case{99, 0, 0, 100, {"100"}}, Case{100, 2, 0, 103, {}}, Case{199, 1, 0, 201, {"200"}},
                          Case{199, 1, 230, 201, {}}}) {
        // The service lives through all cases, so each must begin with an empty list.
        service->Events.clear();
        StoreShaft(c.Level, c.EmptyBelow);
        // Has to be in the record before the game is loaded from it, because the deepest level
        // decides whether a hundred is new.
        Model().DeepestLevel = c.Deepest;
        const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
        ASSERT_EQ(mining->RealField().TargetLevel(), c.Level);
        mining->ApplyTool(MiningToolType::Shovel, 0, c.Level);
        EXPECT_EQ(Model().Level, c.Reached) << "from " << c.Level;
        // The deepest level never falls: after stepping back from 230, reaching 201 leaves it at
        // 230.
        EXPECT_EQ(Model().DeepestLevel, std::max(c.Deepest, c.Reached)) << "from " << c.Level;
        EXPECT_EQ(service->Levels(), c.Sent) << "from " << c.Level << ", deepest " << c.Deepest;
    }
}

TEST_F(MiningGameTest, ChunksAreSavedAndRestoredWithTheLevel) {
    StoreShaft(40, 0);
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    EXPECT_EQ(mining->LevelUpdater().TargetLevel(), 40);
    EXPECT_FALSE(mining->LevelUpdater().IsScrolling()) << "the screen's level is set, not scrolled";
    EXPECT_EQ(mining->GetCell(0, 40).Type(), MiningCellType::Sand);
    // Sand of the level row is unlocked because the open shaft ends above it; row 41, one further
    // down, is still closed.
    EXPECT_TRUE(mining->GetCell(0, 40).IsUnlocked());
    EXPECT_TRUE(mining->GetCell(3, 39).IsUnlocked());
    EXPECT_FALSE(mining->GetCell(3, 41).IsUnlocked());
    EXPECT_FALSE(mining->FakeCell().IsUnlocked());
    EXPECT_EQ(mining->FakeCell().Type(), MiningCellType::Empty);
}

TEST_F(MiningGameTest, ScreenSeesTheRealGrantOnceTheAnimatedFieldReachesTheItem) {
    StoreShaft(40, 0);
    Model().Chunks.back().Cells.clear();  // the last chunk is read back short and padded with sand
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    // The short chunk is repaired, but its loading also logs an error, which is taken here as part
    // of the expected outcome.
    EXPECT_TRUE(TakeError("not enough cells"));
    EXPECT_EQ(mining->GetCell(3, 43).Type(), MiningCellType::Sand) << "row 43 lies in the padded chunk";
    // Each field has its own cells, so the item must be placed in both: the real one grants it,
    // the animated one shows it.
    for (MiningField* field : {&mining->RealField(), &mining->AnimatedField()}) {
        field->GetCell(0, 40).SetItem(Config->AllItems[0]);
    }
    std::vector<Vector2Int> shown;
    // A failed assertion leaves only this lambda. The position is then not noted, so the
    // comparison at the end fails as well.
    mining->SubscribeOnCollectRewards([&shown](std::int32_t x, std::int32_t y, const Ref<ReceivedRewards>& received) {
        ASSERT_TRUE(received);
        shown.push_back({x, y});
    });
    const std::int32_t gold = Profile->Resources().Gold();

    mining->ApplyTool(MiningToolType::Shovel, 0, 40);
    // The profile already has the gold while the screen's callback has not been called; that
    // follows only when Update plays the dig.
    EXPECT_GT(Profile->Resources().Gold(), gold) << "granted with the move";
    EXPECT_TRUE(shown.empty());
    mining->Update(1.0f);
    EXPECT_EQ(shown, (std::vector<Vector2Int>{{0, 40}}));
}

TEST_F(MiningGameTest, QuickMiningUsesOnlyToolsThatCanBePaid) {
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();
    // The shovel is not in the list passed in, yet it is what the planner falls back on.
    const QuickMiningAction action =
        mining->GetQuickMiningNextAction(QuickMiningMode::Balance, {MiningToolType::Drill, MiningToolType::Tnt});
    EXPECT_EQ(action.ToolType, MiningToolType::Shovel) << "no drills nor TNT in stock: the shovel alone";
}

/// Plays the move the planner proposes as the quick-mining screen does; false when it can be neither collected nor dug.
bool PlayPlannedMove(MiningGame& mining, QuickMiningMode mode) {
    const QuickMiningAction action =
        mining.GetQuickMiningNextAction(mode, {MiningToolType::Shovel, MiningToolType::Drill, MiningToolType::Tnt});
    const Vector2Int at = action.Position;
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    // Collecting is tried first: an open cell with an item is emptied by hand and costs no tool.
    // For a filled cell this is refused, and the proposed tool gets its turn.
    if (mining.CanCollectItem(at.X, at.Y, reason)) {
        mining.CollectItem(at.X, at.Y);
        return true;
    }
    // Asking first keeps a refused move from being taken for a played one. The false return stops
    // the caller's run at the move where the planner got stuck.
    if (!mining.CanApplyTool(action.ToolType, at.X, at.Y, reason)) {
        return false;
    }
    mining.ApplyTool(action.ToolType, at.X, at.Y);
    return true;
}

/// The cells of both fields that differ, in the window and six rows below it.
std::vector<Vector2Int> FieldsDifferAt(MiningGame& mining) {
    std::vector<Vector2Int> differing;
    // The real field's level sets the rows for both, so the comparison means something only once
    // the animated level has caught up.
    const std::int32_t level = mining.RealField().TargetLevel();
    for (std::int32_t y = mining.Helper().LevelToFirstCellPosition(level); y <= level + 6; ++y) {
        for (std::int32_t x = 0; x < 7; ++x) {
            const MiningCell& real = mining.RealField().GetCell(x, y);
            const MiningCell& shown = mining.AnimatedField().GetCell(x, y);
            // A cell is listed once however many of the four properties differ. Items compare as
            // Refs, so both fields must hold the same configuration item.
            if (real.Type() != shown.Type() || real.Health() != shown.Health() ||
                real.IsUnlocked() != shown.IsUnlocked() || real.Item() != shown.Item()) {
                differing.push_back({x, y});
            }
        }
    }
    return differing;
}

TEST_F(MiningGameTest, LongQuickMiningRunsMakeEveryMoveAndTheShownFieldCatchesUp) {
    // The four runs below draw on one stock for 480 moves in all, so it is made large enough that
    // no move fails for want of a tool.
    Mining().AddToolResource(MiningToolType::Shovel, 10000);
    Mining().AddToolResource(MiningToolType::Drill, 1000);
    Mining().AddToolResource(MiningToolType::Tnt, 1000);
    for (const int seed : {1, 3}) {
        for (const QuickMiningMode mode : {QuickMiningMode::Balance, QuickMiningMode::Depth}) {
            // Chance comes from two places, the engine's shared generator and the one handed to
            // the game. Both are seeded, so that a failing run can be repeated.
            engine::Random::SeedRun(static_cast<std::uint64_t>(seed));
            // Removes the chunks saved by the run before, so that each combination starts a new
            // mine.
            Model().Chunks.clear();
            // Built directly instead of through LoadMiningGame, to pass in the seeded generator;
            // LoadStartup must then be called by hand before the first move.
            MiningGame mining(Mining(), New<SystemRandom>(seed));
            mining.LoadStartup();
            for (int move = 0; move < 120; ++move) {
                ASSERT_TRUE(PlayPlannedMove(mining, mode)) << "seed " << seed << ", move " << move;
                // Plays frames until the next move is allowed, at most 3600 of them or 60 seconds
                // of game time, so a replay that never ends cannot hang the test.
                for (int frame = 0; frame < 3600 && !mining.CanProcessQuickMining(); ++frame) {
                    mining.Update(1.0f / 60.0f);
                }
                // Checked before the cells, because the cell comparison takes its rows from the
                // real level alone.
                ASSERT_EQ(mining.AnimatedField().TargetLevel(), mining.RealField().TargetLevel());
                ASSERT_EQ(FieldsDifferAt(mining), std::vector<Vector2Int>{}) << "seed " << seed << ", move " << move;
            }
            // Being able to move is not enough: a run that kept digging sideways would pass the
            // checks above but not this one.
            EXPECT_GT(mining.RealField().TargetLevel(), 40) << "seed " << seed;
        }
    }
}

// Seeds that once walled quick mining in, below the bands of bedrock: seed 21 ran into bedrock joined corner to corner
// across the whole width; with seed 33 the level ran on while the last sand to dig scrolled out above the window.
TEST_F(MiningGameTest, QuickMiningDeepBelowTheBedrockBandsFindsAWayOn) {
    Mining().AddToolResource(MiningToolType::Shovel, 10000);
    Mining().AddToolResource(MiningToolType::Drill, 1000);
    Mining().AddToolResource(MiningToolType::Tnt, 1000);
    // Fixed pairs and not every combination, since each seed is tied to the mode in which it got
    // stuck.
    for (const auto& [seed, mode] :
         std::vector<std::pair<int, QuickMiningMode>>{{21, QuickMiningMode::Depth}, {33, QuickMiningMode::Balance}}) {
        engine::Random::SeedRun(static_cast<std::uint64_t>(seed));
        Model().Chunks.clear();
        MiningGame mining(Mining(), New<SystemRandom>(seed));
        mining.LoadStartup();
        // More than twice the moves of the test above, to get far enough down. Only the planner's
        // progress is tested here, so the two fields are not compared.
        for (int move = 0; move < 260; ++move) {
            ASSERT_TRUE(PlayPlannedMove(mining, mode))
                << "seed " << seed << ", move " << move << " at level " << mining.RealField().TargetLevel();
            for (int frame = 0; frame < 3600 && !mining.CanProcessQuickMining(); ++frame) {
                mining.Update(1.0f / 60.0f);
            }
        }
        EXPECT_GT(mining.RealField().TargetLevel(), 170) << "seed " << seed;
    }
}

/// The progress objects over a configuration of the test's own, granting into a list.
class MiningProgressTest : public EngineTest {
protected:
    // Starts from defaults; a test sets just the parts it reads, and may do so after the progress
    // object is built.
    Ref<MiningConfig> Config = New<MiningConfig>();
    MiningHelper Helper{[this] { return Config.Get(); }};
    std::vector<std::pair<Ref<IReward>, std::string>> Granted;

    // Takes the place of the real granting and notes the calls in order. The source is copied into
    // a string because the view need not outlive the call, and the result is not null, which sets
    // a grant apart from having nothing to grant.
    Ref<ReceivedRewards> Grant(const Ref<IReward>& reward, std::string_view source) {
        Granted.emplace_back(reward, std::string(source));
        return New<ReceivedRewards>();
    }

    static Ref<IReward> Gold(int amount) { return New<GoldReward>(amount); }
};

TEST_F(MiningProgressTest, LevelTargetsGoOnByTheirLastStep) {
    LevelRewardsProgress progress(Helper, [this](const Ref<IReward>& r, std::string_view s) { return Grant(r, s); });
    struct Case {
        std::vector<std::int32_t> Targets;
        std::vector<std::int32_t> Expected;
    };
    // Past the list, the last step repeats: 25 - 10 = 15 leads on to 40 and 55. A single target
    // counts its step from 0, so 10 goes on to 20, and without targets the answer is 0.
    for (const Case& c : {Case{{10, 25}, {10, 25, 40, 55}}, Case{{10}, {10, 20, 30, 40}}, Case{{}, {0, 0}}}) {
        Config->ProgressRewards.LevelRewards.Targets = c.Targets;
        std::vector<std::int32_t> targets;
        for (std::size_t n = 0; n < c.Expected.size(); ++n) {
            // The number of rewards already collected chooses the target: 0 gives the first, 2 the
            // first one beyond a list of two.
            progress.SetCollectedLevelRewardsCount(static_cast<std::int32_t>(n));
            targets.push_back(progress.GetTargetValue());
        }
        EXPECT_EQ(targets, c.Expected);
    }
}

TEST_F(MiningProgressTest, LevelRewardsCycleAndAreGrantedWithTheirSource) {
    Config->ProgressRewards.LevelRewards = {{Gold(1), Gold(2)}, {10}};
    Config->Analytics.CollectLevelRewardSource = "MiningLevel";
    LevelRewardsProgress progress(Helper, [this](const Ref<IReward>& r, std::string_view s) { return Grant(r, s); });
    // Each collection moves on to the next reward. The third finds the list of two used up and
    // starts over with amount 1.
    for (int collected = 0; collected < 3; ++collected) {
        EXPECT_TRUE(progress.CollectCurrentReward());
    }
    ASSERT_EQ(Granted.size(), 3u);
    EXPECT_EQ(Granted[0].first->Amount(), 1);
    EXPECT_EQ(Granted[1].first->Amount(), 2);
    EXPECT_EQ(Granted[2].first->Amount(), 1);
    EXPECT_EQ(Granted[0].second, "MiningLevel");
    EXPECT_NE(Granted[0].first.Get(), Config->ProgressRewards.LevelRewards.Rewards[0].Get()) << "a copy is granted";

    Config->ProgressRewards.LevelRewards.Rewards.clear();
    EXPECT_FALSE(progress.CollectCurrentReward()) << "nothing to grant";
    // The count moves on even when there was nothing to grant: three collected before and this one
    // make 4.
    EXPECT_EQ(progress.CollectedLevelRewardsCount(), 4);
}

TEST_F(MiningProgressTest, ShovelStepsRepeatTheLastAndTheSurplusCarriesOver) {
    Config->ProgressRewards.ShovelRewards = {{Gold(1), Gold(2), Gold(3)}, {20, 30}};
    Config->Analytics.CollectShovelsRewardSource = "MiningShovels";
    ShovelRewardsProgress progress(Helper, [this](const Ref<IReward>& r, std::string_view s) { return Grant(r, s); });
    int changes = 0;
    progress.OnCurrentValueChanged().Add([&changes] { ++changes; });

    // Twenty-seven shovels in one call make one change event, not one for each shovel.
    progress.AddUsedCount(27);
    EXPECT_EQ(changes, 1);
    std::vector<std::pair<std::int32_t, int>> steps;
    for (int collected = 0; collected < 4; ++collected) {
        // Target and reward are read before collecting, because collecting moves both to the next
        // step.
        steps.emplace_back(progress.GetTargetValue(), progress.GetCurrentReward()->Amount());
        progress.CollectCurrentReward();
    }
    // The lists run out separately: after 20 and 30 the last step repeats, while the three rewards
    // start again, which pairs the fourth step of 30 with amount 1.
    EXPECT_EQ(steps, (std::vector<std::pair<std::int32_t, int>>{{20, 1}, {30, 2}, {30, 3}, {30, 1}}));
    EXPECT_EQ(Granted[0].second, "MiningShovels");
    EXPECT_EQ(changes, 1) << "collecting raises no event";

    // Loads 27 used shovels and no collected rewards, so exactly one collection separates this
    // state from the surplus of 7.
    progress.Load(27, 0);
    progress.CollectCurrentReward();
    EXPECT_EQ(progress.GetCurrentValue(), 7) << "27 used against a target of 20";
    // Without steps the target is 0 and the lookup does not fail.
    Config->ProgressRewards.ShovelRewards.Steps.clear();
    EXPECT_EQ(progress.GetTargetValue(), 0);
}

TEST_F(MiningProgressTest, AnimatedLevelAcceleratesToItsTopSpeedAndStopsOnTheTarget) {
    // Top speed 4 and acceleration 8 levels per second: a frame of 0.1 s adds 0.8 to the speed
    // until it reaches 4.
    Config->Animations.LevelChange = {4.0f, 8.0f};
    AnimatedLevelUpdater level(Helper);
    int events = 0;
    level.OnLevelProgressChanged().Add([&events] { ++events; });
    level.ForceSetLevel(10);
    EXPECT_EQ(events, 1);
    level.ForceSetLevel(10);
    EXPECT_EQ(events, 2) << "forcing raises the event even without a change";

    level.SetTargetLevel(12);
    EXPECT_EQ(events, 2) << "the event comes with the frames";
    std::vector<float> speeds;
    std::vector<float> progress;
    // The limit of 20 frames ends the loop even if the level never arrives.
    while (level.IsScrolling() && speeds.size() < 20) {
        // The speed grows before the step is made: the first frame moves 0.8 * 0.1 = 0.08 to
        // 10.08, the second 1.6 * 0.1 to 10.24. The seventh arrives at 12, where the speed drops
        // to 0.
        level.Update(0.1f);
        speeds.push_back(level.MoveSpeed());
        progress.push_back(level.LevelProgress());
    }
    const std::vector<float> expectedSpeeds{0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.0f, 0.0f};
    const std::vector<float> expectedProgress{10.08f, 10.24f, 10.48f, 10.8f, 11.2f, 11.6f, 12.0f};
    // Asserted first, because the loop below indexes both expected lists by the number of recorded
    // frames.
    ASSERT_EQ(speeds.size(), expectedSpeeds.size());
    for (std::size_t frame = 0; frame < speeds.size(); ++frame) {
        EXPECT_NEAR(speeds[frame], expectedSpeeds[frame], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(progress[frame], expectedProgress[frame], 1e-4f) << "frame " << frame;
    }
    // Two events from the forced levels and one for each of the seven frames.
    EXPECT_EQ(events, 2 + 7);
    EXPECT_EQ(level.RoundProgress(), 12);
}

TEST_F(MiningProgressTest, ImmediateLevelReportsEveryTargetItIsGiven) {
    std::vector<std::pair<int, int>> reported;
    ImmediateLevelUpdater level(Helper, [&reported](const IAchievementData& record) {
        // A cast to a reference, so a record of any other kind throws and fails the test.
        const auto& changed = dynamic_cast<const Achievements::MiningLevelChanged&>(record);
        reported.emplace_back(changed.CurrentLevel, changed.AddLevels);
    });
    int events = 0;
    level.OnLevelProgressChanged().Add([&events] { ++events; });
    level.ForceSetLevel(5);
    level.SetTargetLevel(7);
    level.SetTargetLevel(7);
    // One for the forced 5 and one for the move to 7. Setting 7 again changes nothing and raises
    // no event, yet it is still reported, with 0 levels added.
    EXPECT_EQ(events, 2);
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{7, 2}, {7, 0}})) << "forcing reports nothing";
    EXPECT_EQ(level.FloorProgress(), 7);
    EXPECT_FALSE(level.IsScrolling());
}

TEST_F(MiningProgressTest, ImmediateLevelCountsTheLevelsDugAgainAfterAStepBackOnce) {
    std::vector<std::pair<int, int>> reported;
    ImmediateLevelUpdater level(Helper, [&reported](const IAchievementData& record) {
        const auto& changed = dynamic_cast<const Achievements::MiningLevelChanged&>(record);
        reported.emplace_back(changed.CurrentLevel, changed.AddLevels);
    });
    level.ForceSetLevel(5);
    level.SetTargetLevel(9);
    level.SetTargetLevel(6);
    level.SetTargetLevel(8);
    level.SetTargetLevel(11);
    // Levels gained count from the deepest point. After 9, the step back to 6 reports -3, the
    // return to 8 adds nothing because 9 was counted already, and 11 adds only the 2 levels beyond
    // 9.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{9, 4}, {6, -3}, {8, 0}, {11, 2}}));
    EXPECT_EQ(level.DeepestLevel(), 11);

    // A saved mine that had stepped back starts at its level and remembers how deep it went.
    reported.clear();
    level.ForceSetLevel(20);
    // Called after the level is forced, as when a saved mine is loaded. The mine stands at 20 but
    // counts from 24, so reaching 25 adds 1 and not 5.
    level.RestoreDeepestLevel(24);
    level.SetTargetLevel(25);
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{25, 1}}));
    level.ForceSetLevel(30);
    // A stored depth above the current level is needed to have an effect; 0 leaves the deepest
    // level at the 30 just set.
    level.RestoreDeepestLevel(0);
    EXPECT_EQ(level.DeepestLevel(), 30) << "a record from before the step back";
}

}
}
