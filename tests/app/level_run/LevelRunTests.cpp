/*
 * Checks how LevelRun turns its catalogue and difficulties into playable levels: the arenas of a
 * level pool their features, a difficulty with a zero factor is refused, and generated levels
 * follow the designers' ones with growing strength. Each test gets the run from LevelRun::Install
 * and either plays a level, replaces the public Difficulties and calls CheckContent, or asks the
 * generator for levels without playing them.
 */
#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/assets/Assets.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/menu/MainMenuBattleConfig.h"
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
    // Added before Install, so that the run finds this catalogue, whose only preset has a second
    // arena under Extra.
    AddContent("configs/LevelsConfig.json", R"({ "$type": "LevelsConfig", "LevelPresets": [
        { "ArenaName": "BankStreet", "SpawnName": "BankStreet", "FeatureIds": ["Tailwind"],
          "Extra": [{ "ArenaName": "Vault", "SpawnName": "Vault", "FeatureIds": ["HeavyRounds"] }] }] })");
    LevelRun& run = LevelRun::Install();
    run.Play(1);
    RunFrames();

    const ActiveArenaFeatures& features = *BattleLauncher::ArenaConfig->Features;
    EXPECT_EQ(features.MainChainLevel, 1);
    EXPECT_EQ(features.HeroInitActions.size(), 2u) << "the speed of the street and the attack of the vault";
    // The two lists differ: both features leave an action for the hero, but only HeavyRounds is
    // listed as applied.
    ASSERT_EQ(features.AppliedFeatures.size(), 1u);
    EXPECT_EQ(features.AppliedFeatures.front(), Assets::Require<ArenaFeatureConfig>("Features/HeavyRounds"));
}

// A difficulty that leaves a factor at zero would give enemies no health, no bite or no spawns.
TEST_F(LevelRunTest, EveryFactorOfEveryDifficultyMustBeSet) {
    LevelRun& run = LevelRun::Install();
    EXPECT_NO_THROW(run.CheckContent());
    // With every factor at 1, the one set to zero below is the only cause for CheckContent to
    // throw.
    const ArenaConfig::ScaleConfig full = {
        .Amount = 1, .SpawnIntervalScale = 1, .Hp = 1, .Damage = 1, .BossHp = 1, .BossDamage = 1};
    using Factor = float ArenaConfig::ScaleConfig::*;
    for (const Factor factor : {&ArenaConfig::ScaleConfig::Amount, &ArenaConfig::ScaleConfig::SpawnIntervalScale,
                                &ArenaConfig::ScaleConfig::Hp, &ArenaConfig::ScaleConfig::Damage,
                                &ArenaConfig::ScaleConfig::BossHp, &ArenaConfig::ScaleConfig::BossDamage}) {
        // Set anew in each round, so that zeros do not pile up. Only the last of the two entries
        // is spoiled, so a check that looked at the first alone would be caught.
        run.Difficulties = {full, full};
        run.Difficulties.back().*factor = 0.0f;
        EXPECT_ANY_THROW(run.CheckContent());
    }
    run.Difficulties = {full};
    run.Difficulties.back().Amount = -1.0f;
    EXPECT_NO_THROW(run.CheckContent()) << "a negative amount keeps the plan's own counts";
}

}

// The chain goes on past the designers' levels: every generated level is laid out on a map of five to ten levels,
// loads its landscape and spawn, and meets stronger enemies than the level before it.
TEST_F(LevelRunTest, TheCampaignGoesOnWithGeneratedLevelsThatGrowHarder) {
    LevelRun& run = LevelRun::Install();
    ASSERT_TRUE(run.IsEndless());
    const auto& map = *Assets::Require<MainMenuBattleConfig>("MainMenuBattleConfig");
    const EnemyPowerConfig& power = *Battle::Config->EnemyPowerDefault;
    const int presets = static_cast<int>(run.Catalogue->LevelPresets.size());
    // Level numbers start at 1 and indices at 0, so this is the entry of the last designers'
    // level. at() throws if the difficulties end before the presets do.
    ArenaConfig::ScaleConfig previous = run.Difficulties.at(static_cast<size_t>(presets) - 1);
    for (int level = presets + 1; level <= 60; ++level) {
        const MainMenuBattleConfig::Segment& segment = map.GetSegmentFor(level);
        EXPECT_TRUE(segment.Contains(level)) << level;
        EXPECT_GE(segment.LevelsCount, 5) << level;
        EXPECT_LE(segment.LevelsCount, 10) << level;
        const std::vector<ArenaInfo> arenas = run.Generator().GetLevel(level);
        ASSERT_FALSE(arenas.empty()) << level;
        // Only the first arena of each level has its spawn loaded here; any further arenas are not
        // looked at.
        EXPECT_TRUE(arenas.front().LoadSpawn()) << level << ": " << arenas.front().Spawn;
        EXPECT_GT(power.GetScaleChangeFromLevel(level), 0.0f) << level;
        // Beyond the end of the list the last entry serves every level: with 40 difficulties,
        // level 40 and level 60 both read index 39.
        const ArenaConfig::ScaleConfig& scale = run.Difficulties[std::min<size_t>(level, run.Difficulties.size()) - 1];
        // Growth is asked only between two generated levels with entries of their own. The first
        // generated level is not compared with the last preset, and past the list's end the same
        // entry comes again, which can't be greater than itself.
        if (level <= static_cast<int>(run.Difficulties.size()) && level > presets + 1) {
            EXPECT_GT(scale.Hp, previous.Hp) << level;
            EXPECT_GT(scale.Damage, previous.Damage) << level;
        }
        previous = scale;
    }
    EXPECT_GE(run.Difficulties.size(), 40u) << "each of the first forty levels has its own balance";
    EXPECT_EQ(run.Generator().GetLevelType(20), LevelType::Boss);
    EXPECT_EQ(run.Generator().GetLevelType(15), LevelType::Bonus);
}

}
