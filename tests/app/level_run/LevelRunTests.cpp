#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "engine/assets/Assets.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class LevelRunTest : public EngineTest {
protected:
    LevelRunTest() { Localization::LoadAtOnce(); }

    ~LevelRunTest() override {
        Battle::Exit();
        Battle::Dispose();
    }
};

// A level whose second arena is reached by teleport brings that arena's features as well as the first one's.
TEST_F(LevelRunTest, TheFeaturesOfEveryArenaOfALevelApply) {
    AddContent("configs/LevelsConfig.json", R"({ "$type": "LevelsConfig", "LevelPresets": [
        { "ArenaName": "BankStreet", "SpawnName": "BankStreet", "FeatureIds": ["Tailwind"],
          "Extra": [{ "ArenaName": "Vault", "SpawnName": "Vault", "FeatureIds": ["HeavyRounds"] }] }] })");
    LevelRun& run = LevelRun::Install();
    run.Play(1);
    RunFrames();

    const ActiveArenaFeatures& features = *BattleLauncher::ArenaConfig->Features;
    EXPECT_EQ(features.MainChainLevel, 1);
    EXPECT_EQ(features.HeroInitActions.size(), 2u) << "the speed of the street and the attack of the vault";
    ASSERT_EQ(features.AppliedFeatures.size(), 1u);
    EXPECT_EQ(features.AppliedFeatures.front(), Assets::Require<ArenaFeatureConfig>("Features/HeavyRounds"));
}

// A difficulty that leaves a factor at zero would give enemies no health, no bite or no spawns.
TEST_F(LevelRunTest, EveryFactorOfEveryDifficultyMustBeSet) {
    LevelRun& run = LevelRun::Install();
    EXPECT_NO_THROW(run.CheckContent());
    const ArenaConfig::ScaleConfig full = {
        .Amount = 1, .SpawnIntervalScale = 1, .Hp = 1, .Damage = 1, .BossHp = 1, .BossDamage = 1};
    using Factor = float ArenaConfig::ScaleConfig::*;
    for (const Factor factor : {&ArenaConfig::ScaleConfig::Amount, &ArenaConfig::ScaleConfig::SpawnIntervalScale,
                                &ArenaConfig::ScaleConfig::Hp, &ArenaConfig::ScaleConfig::Damage,
                                &ArenaConfig::ScaleConfig::BossHp, &ArenaConfig::ScaleConfig::BossDamage}) {
        run.Difficulties = {full, full};
        run.Difficulties.back().*factor = 0.0f;
        EXPECT_ANY_THROW(run.CheckContent());
    }
    run.Difficulties = {full};
    run.Difficulties.back().Amount = -1.0f;
    EXPECT_NO_THROW(run.CheckContent()) << "a negative amount keeps the plan's own counts";
}

}

}
