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
class TeleportTest : public EngineTest {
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

TEST_F(TeleportTest, LevelsPastThePresetsRepeatAndGrowInPower) {
    EXPECT_EQ(Teleport().GetPowerLevelIndex(1), 14);
    EXPECT_EQ(Teleport().GetPowerLevelIndex(2), 18);
    EXPECT_EQ(Teleport().GetPowerLevelIndex(3), 22);
    EXPECT_EQ(Config->GetPreset(2)->ArenaName, "C");
    EXPECT_EQ(Config->GetPreset(3)->ArenaName, "D");

    Teleport().CheatSetLevel(4);
    EXPECT_EQ(Teleport().GetTotalLoadedBatteries(), 5 + 8 + 8 + 8);
}

}
}
