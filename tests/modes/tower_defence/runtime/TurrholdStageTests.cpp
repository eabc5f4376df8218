/*
 * Checks the rules that turn a stage index into what is played, without running a fight: which
 * stage an arena gives, how strong its enemies are, how power follows the coins spent, and where
 * the stage reward is placed. Stage indices count from zero and may lie outside the designed list,
 * which is where most of the cases are. The arenas, spawns and spending figures are built by the
 * tests themselves.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "meta/events/IPowerAssistContext.h"
#include "meta/events/PowerAssistConfig.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TurrholdStageTest : public EngineTest {
protected:
    /// Three stages whose spawns are "S0".."S2"; the last is 2 times as healthy and 1.5 times as strong.
    static TurrholdArenaRef ThreeStages() {
        TurrholdArenaRef arena;
        for (int i = 0; i < 3; ++i) {
            const Ref<TurrholdStage> stage = New<TurrholdStage>();
            stage->SpawnConfigName = "S" + std::to_string(i);
            // Gives 10, 20 and 30, so a stage made past the list would show if it had copied the
            // value of a designed one.
            stage->ExpectedSpentCoin = 10 * (i + 1);
            arena.Stages.push_back(stage);
        }
        arena.Stages.back()->HpScale = 2.0f;
        arena.Stages.back()->DamageScale = 1.5f;
        return arena;
    }
};

/// Expected spending by stage, as a mode gives it.
class Spending final : public IPowerAssistContext {
public:
    std::vector<int> Expected;
    int Spent = 0;

    int LevelCount() const override { return static_cast<int>(Expected.size()); }
    // Throws for an index outside the list, so the power assist has to work out later stages
    // itself, without asking for them here.
    int ExpectedSpentCoinAt(int index) const override { return Expected.at(static_cast<size_t>(index)); }
    int SpentCoins() const override { return Spent; }
};

TEST_F(TurrholdStageTest, PastTheListTheSpawnsCycleAndTheScalesGrowFromTheLastStage) {
    const TurrholdArenaRef arena = ThreeStages();
    struct Case {
        int Index;
        std::string Spawn;
        float Hp;
        float Damage;
    };
    for (const Case& expected :
         {Case{1, "S1", 1.0f, 1.0f}, Case{3, "S0", 2.5f, 1.8f}, Case{4, "S1", 3.0f, 2.1f}, Case{5, "S2", 3.5f, 2.4f}}) {
        SCOPED_TRACE(expected.Index);
        const Ref<TurrholdStage> stage = arena.GetStage(expected.Index);
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->SpawnConfigName, expected.Spawn);
        EXPECT_FLOAT_EQ(stage->HpScale, expected.Hp);
        EXPECT_FLOAT_EQ(stage->DamageScale, expected.Damage);
    }
    // A made stage has no expectation of its own, and does not inherit the 30 of the last designed
    // stage.
    EXPECT_EQ(arena.GetStage(3)->ExpectedSpentCoin, 0);
    // The designed stages are never changed by the ones made past them.
    EXPECT_FLOAT_EQ(arena.Stages[0]->HpScale, 1.0f);
}

TEST_F(TurrholdStageTest, ALimitedArenaPlaysItsLastStageAgainAndAnEmptyOneHasNone) {
    TurrholdArenaRef arena = ThreeStages();
    arena.LastStageUnlimited = false;
    // Indices are bounded to 0..2, so 7 gives the last stage and -2 the first. The same object
    // comes back, not a scaled copy.
    EXPECT_EQ(arena.GetStage(7), arena.Stages[2]);
    EXPECT_EQ(arena.GetStage(-2), arena.Stages[0]);
    EXPECT_EQ(arena.GetSpawnConfigForStage(9), "S2");

    const TurrholdArenaRef empty;
    // An arena without stages answers with nothing, even for index 0, so callers have to check the
    // result.
    EXPECT_FALSE(empty.GetStage(0));
    EXPECT_FALSE(empty.GetSpawnConfigForStage(0));
    EXPECT_EQ(empty.StageCount(), 0);
}

TEST_F(TurrholdStageTest, PowerFollowsTheCoinsSpentAgainstThoseExpected) {
    const PowerAssistConfig assist;  // 0.01 a coin, within -0.5 and +0.5
    Spending spending;
    // The zero at index 2 marks a stage without a value of its own, which is resolved from the
    // stages before it.
    spending.Expected = {0, 20, 0, 50};
    struct Case {
        int Stage;
        int Spent;
        float Power;
    };
    // Power is 1 + 0.01 x (expected - spent), bounded to 0.5..1.5. For stage 5 with 10 spent that
    // is 1 + 0.01 x (70 - 10) = 1.6, cut to 1.5. Stage 0 stays at 1 however much was spent.
    for (const Case& expected : {Case{0, 500, 1.0f},     // nothing expected yet
                                 Case{1, 0, 1.2f},       // 20 short
                                 Case{1, 30, 0.9f},      // 10 ahead
                                 Case{2, 20, 1.2f},      // no value of its own: 20 + the last step of 20
                                 Case{3, 0, 1.5f},       // 50 short, at the upper bound
                                 Case{5, 10, 1.5f},      // past the list: 50 + 10 + 10
                                 Case{3, 200, 0.5f}}) {  // far ahead, at the lower bound
        SCOPED_TRACE(testing::Message() << "stage " << expected.Stage << ", spent " << expected.Spent);
        spending.Spent = expected.Spent;
        EXPECT_NEAR(assist.GetPower(spending, expected.Stage), expected.Power, 1e-5f);
    }
    EXPECT_EQ(PowerAssistConfig::ResolveExpected(spending, 2), 40);
    // The last step runs from the resolved 40 to 50, so it is 10 and not 50; two stages further
    // on, 50 + 2 x 10 = 70.
    EXPECT_EQ(PowerAssistConfig::ResolveExpected(spending, 5), 70);
}

TEST_F(TurrholdStageTest, TheStageRewardIsMarkedOnTheLastWaveOfAMultiWaveSpawn) {
    const Ref<SpawnConfig> spawn = Assets::Parse<SpawnConfig>(R"({
        "Wave": {}, "MultiWaves": true,
        "ExtraSpawns": [{ "Waves": [{}, {}] }, { "Waves": [{}, {}, {}] }] })");
    // The asset is stored under the Spawns folder, while the arena's info names it without that
    // folder.
    Assets::Add("Spawns/Tests/TurrholdSixWaves", spawn);
    ArenaConfig config;
    config.Infos = {{.Spawn = "Tests/TurrholdSixWaves"}};
    const Ref<IReward> reward = New<TurrholdCoinsReward>();

    TurrholdBattle::FillWaveReward(config, reward);
    // The main wave and the extra spawns count together: 1 + 2 + 3 = 6, so the reward belongs at
    // index 5.
    ASSERT_EQ(config.WaveRewards.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(config.WaveRewards[i].Reward);
    }
    EXPECT_EQ(config.WaveRewards[5].Reward, reward);

    ArenaConfig unrewarded;
    unrewarded.Infos = config.Infos;
    // Without a reward the list stays empty instead of being filled with six blank entries.
    TurrholdBattle::FillWaveReward(unrewarded, nullptr);
    EXPECT_TRUE(unrewarded.WaveRewards.empty());
}

TEST_F(TurrholdStageTest, RewardEntriesShowTheirFirstRewardAndLabelAnEmptyList) {
    RewardsByStage entry;
    entry.Stage = 3;
    EXPECT_FALSE(entry.GetVisualReward());
    EXPECT_EQ(entry.EditorLabel(), "❌ До стадии 3, Награда: —");
    entry.Rewards = {New<TurrholdCoinsReward>()};
    // The very object from the list is returned, not a copy made for display.
    EXPECT_EQ(entry.GetVisualReward(), entry.Rewards[0]);
    EXPECT_EQ(entry.EditorLabel(), "До стадии 3, Награда: TurrholdCoinsReward");
}

}
}
