#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/reflect/Json.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A teleport of two preset levels at powers 10 and 14 and two repeat levels, 5 then 8 batteries a level, whose first
/// loaded battery pays 7 gold and every later one 1 gold.
class TeleportTest : public BattleTest {
protected:
    TeleportTest() {
        Wallet->Resources = {Battery};
        Config->BatteryResource = Battery;
        Config->MaxBatteriesCanLoad = 5;
        Config->BatteriesForLevel = {5, 8};
        Config->Rewards = {{.Reward = Drawn, .Weight = 1.0f}};
        Config->PresetRewards = {New<GoldReward>(7)};
        Config->PresetLevels = {Preset("A", 10), Preset("B", 14)};
        Config->RepeatLevels = {Preset("C", 0), Preset("D", 0)};
        Battle::Config->EnemyPower()->PowerThresholds = {{.Level = 1, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f},
                                                         {.Level = 5, .PowerCoeff = 1.0f, .ScalePerLevel = 20.0f}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~TeleportTest() override { IGetCurrentPlayer::SetProfile({}); }

    static TeleportConfig::TeleportLevelPreset Preset(const std::string& arena, int power) {
        TeleportConfig::TeleportLevelPreset preset;
        preset.ArenaName = arena;
        preset.Power = power;
        return preset;
    }

    TeleportComponent& Teleport() const { return Profile->Teleport(); }

    /// Loads what the next level needs, five batteries at a time as the screen does, and opens it.
    void OpenNextLevel() {
        Profile->Resources().AddResource(Battery.Get(), Teleport().BatteriesForActivate(), "Test");
        while (!Teleport().CanActivate()) {
            ASSERT_TRUE(Teleport().LoadBatteries(Teleport().BatteriesResourceToLoad()));
        }
        Teleport().ActivateTeleport();
    }

    /// Plays the open level to the result through the arena's own end-level action.
    void Play(BattleStats::Results result) {
        const Ref<ArenaConfig> arena = Teleport().GetArenaConfig();
        Settings->BattleType = BattleType::Teleport;
        StartBattle();
        TheStats().Result = result;
        EXPECT_TRUE(arena->EndLevelAction(TheBattle()).empty()) << "the teleport's levels drop nothing of their own";
    }

    Ref<MetaResourceConfig> Battery = New<MetaResourceConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<TeleportConfig> Config = New<TeleportConfig>();
    Ref<GoldReward> Drawn = New<GoldReward>(1);
    Ref<PlayerProfile> Profile;
};

TEST_F(TeleportTest, LoadingPaysThePresetRewardsFirstWithCopies) {
    EXPECT_EQ(Teleport().BatteriesResourceToLoad(), 1);
    EXPECT_FALSE(Teleport().LoadBatteries(1)) << "an empty wallet loads nothing";

    Profile->Resources().AddResource(Battery.Get(), 7, "Test");
    EXPECT_EQ(Teleport().BatteriesResourceToLoad(), 5);
    const int64_t gold = Profile->Resources().Gold();
    ASSERT_TRUE(Teleport().LoadBatteries(5));
    EXPECT_EQ(Profile->Resources().Gold(), gold + 7 + 4);
    ASSERT_TRUE(Teleport().LoadBatteries(2));
    EXPECT_EQ(Profile->Resources().Gold(), gold + 7 + 4 + 2);
    EXPECT_EQ(Drawn->Amount(), 1) << "granting must never write to the configured reward";
    EXPECT_EQ(Teleport().LoadedBatteries(), 7);
}

TEST_F(TeleportTest, ActivationSpendsTheLevelsBatteriesAndAWinClosesIt) {
    Profile->Resources().AddResource(Battery.Get(), 5, "Test");
    Teleport().LoadBatteries(5);
    ASSERT_TRUE(Teleport().CanActivate());
    Teleport().ActivateTeleport();
    EXPECT_TRUE(Teleport().IsActivated());
    EXPECT_EQ(Teleport().LevelToPlay(), 0);
    EXPECT_EQ(Teleport().LoadedBatteries(), 0);
    EXPECT_EQ(Teleport().BatteriesForActivate(), 8);
    EXPECT_FALSE(Teleport().CanActivate());
}

// A lost level stays open to be fought again; a won one closes, and only the preset levels are recorded.
TEST_F(TeleportTest, ALostLevelStaysOpenAndWonPresetLevelsAreRecordedOnce) {
    OpenNextLevel();
    Play(BattleStats::Results::Lose);
    EXPECT_TRUE(Teleport().IsActivated());
    EXPECT_EQ(Teleport().LevelToPlay(), 0);
    EXPECT_TRUE(Teleport().CompleteLevel().empty());
    Play(BattleStats::Results::Win);
    EXPECT_FALSE(Teleport().IsActivated());
    EXPECT_EQ(Teleport().LevelToPlay(), 1);
    EXPECT_EQ(Teleport().CompleteLevel().size(), 1U);
    for (int level = 1; level < 4; ++level) {
        OpenNextLevel();
        Play(BattleStats::Results::Win);
    }
    EXPECT_EQ(Teleport().CurrentLevel(), 4);
    EXPECT_EQ(Teleport().CompleteLevel().size(), 2U) << "one record for each preset level, none for the repeats";
    EXPECT_EQ(Teleport().GetTotalLoadedBatteries(), 5 + 8 + 8 + 8 + Teleport().LoadedBatteries());
}

TEST_F(TeleportTest, LevelsPastThePresetsRepeatAndGrowInPower) {
    EXPECT_EQ(Teleport().GetPowerLevelIndex(1), 14);
    EXPECT_EQ(Teleport().GetPowerLevelIndex(2), 18);
    EXPECT_EQ(Teleport().GetPowerLevelIndex(3), 22);
    EXPECT_EQ(Config->GetPreset(2)->ArenaName, "C");
    EXPECT_EQ(Config->GetPreset(3)->ArenaName, "D");

    Teleport().CheatSetLevel(4);
    EXPECT_EQ(Teleport().GetTotalLoadedBatteries(), 5 + 8 + 8 + 8);
}

/// A save that reaches the game at campaign level 14 has its enemies fitted to its hero: a scale of 50 there, under
/// the 80 that levels 10 to 13 grow by. The first level, pinned to campaign level 10, shows the power of the campaign
/// level it counts as: floored at 1 when it may lie all four levels below, the scale less two levels' growth when the
/// table lets a level lie at most two below.
TEST_F(TeleportTest, AFirstLevelFarBelowALateCampaignShowsThePowerOfTheLevelItCountsAs) {
    struct Case {
        int maxLevelDiff;
        float shown;
    };
    for (const Case& test : {Case{20, 1.0f}, Case{2, 10.0f}}) {
        Battle::Config->EnemyPower()->MaxLevelDiffForPowerCalculation = test.maxLevelDiff;
        const Json record = Json::Parse(R"({ "MainChain": { "Level": 14, "Scale": 50, "PowerCoeff": 1 } })");
        Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(record), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        OpenNextLevel();
        EXPECT_EQ(Teleport().GetPowerLevelIndex(Teleport().LevelToPlay()), 10);
        EXPECT_EQ(Teleport().GetScaleConfig().PowerUI, test.shown)
            << "levels at most " << test.maxLevelDiff << " below";
        EXPECT_EQ(Teleport().GetScaleConfig().Power, test.shown) << "the battle meets what the screen shows";
    }
}

}
}
