/*
 * Checks how a battle's scale is computed from factors and enemy power, how an arena configuration
 * is put together from it, and which power threshold tables the content check accepts. GetScale
 * turns factors, a power level and coefficients into a ScaleConfig, which CreateArena then stores
 * beside the arena list, the drop settings and the end callback. Both work on the fixture's
 * current profile, whose chain level, hero stats and idle chest flow into the results. The
 * threshold test needs no profile and stands apart from the fixture.
 */
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "meta/campaign/CampaignFixture.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/modes/AfkChestComponent.h"

namespace game {
namespace {

class ArenaGeneratorComponentTest : public CampaignFixture {
protected:
    // Asks Profile at each call, so a test may replace the profile and go on using this.
    ArenaGeneratorComponent& Generator() const { return Profile->ArenaGenerator(); }
};

// A boss factor of -1 means take the normal one. Power 100 / 100 gives 1 for each value; the
// global scale then doubles the normal hit points to 2, and the boss's share stays at 1 because it
// is taken without that scale.
TEST_F(ArenaGeneratorComponentTest, BossFactorsOfMinusOneFollowTheNormalOnesAndOnlyHpTakesTheGlobalScale) {
    const ArenaConfig::ScaleConfig scale = Generator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, 1, false, 1.0f, 1.0f, 0);
    // The enemy power of level 1 is 100, and the balance divides by 100.
    EXPECT_EQ(scale.Hp, 2.0f);
    EXPECT_EQ(scale.BossHp, 1.0f);
    EXPECT_EQ(scale.Damage, 1.0f);
    EXPECT_EQ(scale.BossDamage, 1.0f);
    EXPECT_EQ(scale.SpawnIntervalScale, 1.0f);
    EXPECT_FALSE(scale.KeepProcessDuration);
}

// The coefficient of 1.5 multiplies the power and the damage and boss factors, so 3, 4 and 5
// become 4.5, 6 and 7.5, while Amount stays at the 2 passed in. Power uses level 1 with 100; the
// shown power uses level 3 with 120.
TEST_F(ArenaGeneratorComponentTest, PowerIsTheLevelsTimesTheCoefficientAndTheShownPowerLooksFurtherAhead) {
    const ArenaConfig::ScaleConfig scale = Generator().GetScale(1.0f, 3.0f, 4.0f, 5.0f, 0, true, 2.0f, 1.5f, 1);
    EXPECT_EQ(scale.Power, 150.0f);           // level 1 by a power level below 1
    EXPECT_EQ(scale.PowerUI, 120.0f * 1.5f);  // two levels ahead: one asked, one from the configuration
    EXPECT_EQ(scale.Amount, 2.0f);
    EXPECT_EQ(scale.Damage, 3.0f * 1.5f);
    EXPECT_EQ(scale.BossHp, 4.0f * 1.5f);
    EXPECT_EQ(scale.BossDamage, 5.0f * 1.5f);
}

TEST_F(ArenaGeneratorComponentTest, BossHpGrowsWithTheHerosBossDamageAndTheIdleChestSetsTheGoldPerHour) {
    const Ref<AfkChestConfig> chest = New<AfkChestConfig>();
    chest->Table.Columns = {{1}, {2400}, {0}};
    const Ref<EvolveConfig> evolve = New<EvolveConfig>();
    evolve->BossAttack = 0.5f;
    // The idle chest and evolve configurations can only be given when a profile is built, so the
    // fixture's profile is replaced. Chain and Energy are passed on to keep the rest as it was.
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain, Energy, chest, evolve});
    Profile->Load();
    Profile->Equip().Stats()->DamageBoss = 40.0f;
    const ArenaConfig::ScaleConfig scale = Generator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, 1, true, 1.0f, 1.0f, 0);
    // 1 + 40 / 100 x 0.5 on the bosses' hit points, the global scale of 2 on the others'.
    EXPECT_FLOAT_EQ(scale.BossHp / scale.Hp, 1.2f / 2.0f);
    EXPECT_FLOAT_EQ(scale.BossDamage, scale.Damage);
    const Ref<ArenaConfig> config = Generator().CreateArena(BattleType::Main, {}, scale, nullptr);
    EXPECT_EQ(config->Drop.GoldPerHour, 100.0f);  // 2,400 a day
}

TEST_F(ArenaGeneratorComponentTest, TheConfigurationTakesTheArenasTypeScaleFeaturesMasksAndCallback) {
    ArenaConfig::ScaleConfig scale;
    scale.Hp = 3.0f;
    int calls = 0;
    const std::vector<ArenaInfo> arenas = {{.Landscape = "LS_01", .Spawn = "SC_01", .Background = "Dunes"},
                                           {.Landscape = "LS_02", .Spawn = "SC_02"}};
    // The callback holds calls by reference; calls is declared before config and so outlives it.
    const Ref<ArenaConfig> config = Generator().CreateArena(BattleType::GoldRush, arenas, scale, [&calls](Battle&) {
        ++calls;
        return std::vector<Ref<IDroppedReward>>{};
    });
    EXPECT_EQ(config->BattleType, BattleType::GoldRush);
    ASSERT_EQ(config->Infos.size(), 2u);
    EXPECT_EQ(config->Infos[0].Background, "Dunes");
    EXPECT_EQ(config->Scale.Hp, 3.0f);
    // The level comes from the player's main chain, which starts at 1, even though the battle is
    // of another type.
    EXPECT_EQ(config->Drop.MainChainLevel, 1);
    EXPECT_EQ(config->Drop.Blueprints, 0.0f);
    EXPECT_EQ(config->Features->MainChainLevel, 1);
    EXPECT_EQ(config->EnemyMask, LayerMask::Only(9) | LayerMask::Only(14));
    ASSERT_TRUE(static_cast<bool>(config->EndLevelAction));
}

}
}

namespace game {
namespace {

TEST(EnemyPowerThresholdsTest, TheContentCheckRefusesAThresholdTableThatCannotBeInterpolated) {
    // The remaining fields get acceptable values, so the threshold table alone decides whether the
    // check throws.
    EnemyPowerConfig power;
    power.ChangeEnemyPower.StepTime = 1.0f;
    power.ChangeEnemyPower.ChangeDamageMax = 1.0f;
    power.GlobalSpeedScale = 1.0f;
    power.BalanceCoeff = 1000.0f;
    power.SpawnIntervalScale = {.Min = 1.0f, .Max = 1.5f, .MinLevels = 0, .MaxLevels = 4};
    using Thresholds = std::vector<EnemyPowerConfig::EnemyPowerThreshold>;
    // Interpolating needs two points with rising levels. One entry has no second point, equal
    // levels leave a span of 0 to divide by, and falling levels turn the span round.
    const std::pair<Thresholds, bool> cases[] = {
        {{{.Level = 1, .PowerCoeff = 1.0f}}, false},
        {{{.Level = 5, .PowerCoeff = 1.0f}, {.Level = 5, .PowerCoeff = 2.0f}}, false},
        {{{.Level = 5, .PowerCoeff = 1.0f}, {.Level = 3, .PowerCoeff = 2.0f}}, false},
        {{{.Level = 1, .PowerCoeff = 1.0f}, {.Level = 5, .PowerCoeff = 2.0f}}, true},
    };
    for (const auto& [thresholds, accepted] : cases) {
        power.PowerThresholds = thresholds;
        if (accepted) {
            EXPECT_NO_THROW(power.CheckContent());
            // Level 3 lies halfway from 1 to 5, so the coefficient is 1 + 2 / 4 x (2 - 1) = 1.5.
            EXPECT_EQ(power.GetPowerCoeff(3), 1.5f);
        } else {
            EXPECT_ANY_THROW(power.CheckContent()) << thresholds.size() << " thresholds";
        }
    }
}

}
}
