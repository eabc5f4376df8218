/*
 * Checks the player's progress through the campaign: the saved level and scale, the enemy power
 * derived from them, the arena built for a level, the debug start, the daily history and the
 * energy price of a level. Most tests write a small JSON record, make a profile from it and ask
 * its main chain component for results, so loading and migration are exercised along the way. The
 * presets and the power growth come from CampaignFixture. Tests that register a current player
 * clear it again at their end.
 */
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "engine/reflect/Json.h"
#include "meta/campaign/CampaignFixture.h"
#include "meta/campaign/bridge/BattleDebugStartUI.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"

namespace game {
namespace {

class MainChainComponentTest : public CampaignFixture {
protected:
    MainChainComponent& Chain() const { return Profile->MainChain(); }

    // Only the level varies; the scale is fixed at 200 so that powers at other levels can be
    // worked out from a round number. Doubled braces are literal braces in the format string.
    Ref<PlayerProfile> ProfileAtLevel(int level) {
        const Json record = Json::Parse(Format(R"({{ "MainChain": {{ "Level": {0}, "Scale": 200 }} }})", level));
        return MakeProfile(ProfileModel::FromJson(record));
    }
};

TEST_F(MainChainComponentTest, ANewPlayerStartsAtLevelOneWithTheFirstLevelsPower) {
    EXPECT_EQ(Chain().Level(), 1);
    EXPECT_EQ(Chain().Scale(), 100.0f);
    // An argument of -1 stands for the player's own level, so the result equals Scale.
    EXPECT_EQ(Chain().GetEnemyPower(-1), 100.0f);
    const Json saved = Profile->Save().ToJson();
    EXPECT_EQ(saved["MainChain"]["Drops"]["Seed"].AsInteger(), 42);
}

TEST_F(MainChainComponentTest, EnemyPowerFollowsTheGrowthAndIsClampedFarBelowAndAtOne) {
    const Ref<PlayerProfile> profile = ProfileAtLevel(6);
    MainChainComponent& chain = profile->MainChain();
    EXPECT_EQ(chain.GetEnemyPower(6), 200.0f);
    EXPECT_EQ(chain.GetEnemyPower(8), 240.0f);  // two levels of 20 above
    EXPECT_EQ(chain.GetEnemyPower(4), 170.0f);  // -20 at 5, -10 at 4
    // From level 6 the lowest level that counts is 3, so asking for level 1 gives the same power
    // as asking for 3.
    EXPECT_EQ(chain.GetEnemyPower(1), chain.GetEnemyPower(3)) << "more than 3 levels below counts as 3";
    profile->Save().ToJson();
    const Ref<PlayerProfile> weak =
        MakeProfile(ProfileModel::FromJson(Json::Parse(R"({ "MainChain": { "Level": 6, "Scale": 5 } })")));
    // Two levels down already costs 30, as the 170 above shows, so a scale of 5 would fall below
    // zero; the result stops at 1 instead.
    EXPECT_EQ(weak->MainChain().GetEnemyPower(1), 1.0f);
}

TEST_F(MainChainComponentTest, ALevelKeptInThePreferencesOfAnOlderSaveIsTakenOverOnce) {
    Profile->Prefs().SetInt("CampaignLevel", 4);
    // Saving and loading again is what triggers the takeover: the new profile finds the level in
    // the preferences, moves it into the main chain and removes the old key.
    const Ref<PlayerProfile> reloaded = MakeProfile(ProfileModel::FromJson(Profile->Save().ToJson()));
    EXPECT_EQ(reloaded->MainChain().Level(), 4);
    EXPECT_EQ(reloaded->Prefs().GetInt("CampaignLevel", -1), -1) << "the level is kept twice";
}

/// A player put at a level meets the enemies that a save reaching the game at that level would: fitted to the hero,
/// who has not grown with the levels skipped. The level's own losses start anew.
TEST_F(MainChainComponentTest, PuttingThePlayerAtALevelFitsItsScaleAsAGameStartThereWould) {
    const Ref<PlayerProfile> profile = MakeProfile(
        ProfileModel::FromJson(Json::Parse(R"({ "MainChain": { "Level": 2, "Scale": 900, "LoseLevelCount": 3 } })")));
    IGetCurrentPlayer::SetProfile(profile);
    // The hero's power is far below the saved scale of 900, so keeping that scale, or growing it
    // further, would show in the checks below.
    profile->Equip().Stats()->Power = 500;
    // This record names a level but no scale, so loading has to work one out. It serves as the
    // yardstick for CheatSetLevel.
    const Ref<PlayerProfile> arrived =
        MakeProfile(ProfileModel::FromJson(Json::Parse(R"({ "MainChain": { "Level": 6 } })")));
    MainChainComponent& chain = profile->MainChain();
    chain.CheatSetLevel(6);
    EXPECT_EQ(chain.Level(), 6);
    EXPECT_GT(chain.Scale(), 1.0f);
    EXPECT_LT(chain.Scale(), 900.0f) << "the enemies grew past the hero";
    EXPECT_EQ(chain.Scale(), arrived->MainChain().Scale());
    EXPECT_EQ(chain.PowerCoeff(), MainChainComponent::GetEquipPowerCoeff(6));
    EXPECT_EQ(chain.LoseLevelCount(), 0);
    EXPECT_EQ(profile->Save().ToJson()["MainChain"]["Level"].AsInteger(), 6);

    // Levels below 1 are raised to 1, and the scale returns to that of a new player.
    chain.CheatSetLevel(-5);
    EXPECT_EQ(chain.Level(), 1);
    EXPECT_EQ(chain.Scale(), 100.0f) << "the first level's power";
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(MainChainComponentTest, PuttingThePlayerAtTheLevelTheyStandAtKeepsTheirLosses) {
    const Ref<PlayerProfile> profile = MakeProfile(
        ProfileModel::FromJson(Json::Parse(R"({ "MainChain": { "Level": 4, "Scale": 200, "LoseLevelCount": 2 } })")));
    // The target equals the current level, so nothing is refitted: neither the losses nor the
    // scale of 200 may change, unlike in the test above.
    profile->MainChain().CheatSetLevel(4);
    EXPECT_EQ(profile->MainChain().LoseLevelCount(), 2) << "the mythic help of a lost level was taken away";
    EXPECT_EQ(profile->MainChain().Scale(), 200.0f) << "the scale that the level has grown to";
}

TEST_F(MainChainComponentTest, TheArenaOfALevelIsItsPresetWithTheLevelsScaleAndTheCampaignsCallback) {
    // The arguments are the level, a level to take the enemy scale from, with -1 for none, and
    // whether this is a debug start.
    const Ref<ArenaConfig> arena = Chain().GetArenaConfig(2, -1, false);
    ASSERT_EQ(arena->Infos.size(), 1u);
    EXPECT_EQ(arena->Infos[0].Spawn, "SC_02");
    EXPECT_EQ(arena->BattleType, BattleType::Main);
    EXPECT_EQ(arena->Drop.MainChainLevel, 2);
    EXPECT_EQ(arena->Features->MainChainLevel, 2);
    EXPECT_TRUE(arena->Features->NeedNewEnemyFeature);
    EXPECT_TRUE(static_cast<bool>(arena->EndLevelAction));
    // A new player has power 100 at level 1, and one level of growth above it adds 10.
    EXPECT_EQ(arena->Scale.Power, 110.0f);
    EXPECT_EQ(arena->Scale.Amount, 1.0f);
}

TEST_F(MainChainComponentTest, ABossLevelCountsItsOffsetOfLevelsAndKeepsItsSpawnCounts) {
    const Ref<ArenaConfig> boss = Chain().GetArenaConfig(3, -1, false);
    EXPECT_EQ(boss->Scale.Amount, -1.0f);
    // Level 3 is a boss level whose offset adds 6 levels, so its enemies have the power of level
    // 9.
    EXPECT_EQ(boss->Scale.Power, Chain().GetEnemyPower(9));
    const Ref<ArenaConfig> debug = Chain().GetArenaConfig(3, 2, true);
    EXPECT_EQ(debug->BattleType, BattleType::Debug);
    // With a scale level of 2 given, neither the level asked for nor the boss offset enters the
    // power.
    EXPECT_EQ(debug->Scale.Power, Chain().GetEnemyPower(2)) << "a scale level replaces the power level";
}

TEST_F(MainChainComponentTest, LossesOfALevelBringTheMythicHelpOfTheUltimatesSettings) {
    Config->Ultimates = New<UltimatesConfig>();
    Config->Ultimates->FirstMythicBonusMaxLevel = 5;
    Config->Ultimates->LoseCountForMultiplyMythic = 2;
    // Builds a profile with the given level and losses and counts the hero actions that its arena
    // would run at the start. The level argument of -1 makes GetArenaConfig use the level from the
    // record.
    const auto helpAfter = [this](int level, int losses) {
        const std::string record =
            Format(R"({{ "MainChain": {{ "Level": {0}, "LoseLevelCount": {1} }} }})", level, losses);
        const Ref<PlayerProfile> profile = MakeProfile(ProfileModel::FromJson(Json::Parse(record)));
        return profile->MainChain().GetArenaConfig(-1, -1, false)->Features->HeroInitActions.size();
    };
    EXPECT_EQ(helpAfter(2, 0), 0u);
    EXPECT_EQ(helpAfter(2, 1), 1u) << "the first mythic";
    EXPECT_EQ(helpAfter(2, 2), 2u) << "and more mythic ones";
    // Level 6 is above FirstMythicBonusMaxLevel, so the first mythic drops out, while two losses
    // still reach LoseCountForMultiplyMythic: one action remains of the two at level 2.
    EXPECT_EQ(helpAfter(6, 2), 1u) << "beyond the first levels, only the more frequent mythic ones";
}

TEST_F(MainChainComponentTest, ADebugStartPlaysTheStoredBattleFollowedByItsExtraArenas) {
    BattleDebugStartUI::Config debug;
    debug.Level = 2;
    debug.Spawn = "SC_05";
    debug.FeatureIds = {"Horde"};
    debug.Extra.push_back({.ArenaName = "Vault", .SpawnName = "Vault"});
    debug.Equipment.push_back(New<EquipmentItem>());
    debug.Equipment.front()->Name = "Crowbar";
    // The configuration has to be stored before the arena is requested, because GetArenaConfig
    // takes no debug configuration as an argument and reads the stored one.
    BattleDebugStartUI::StoreConfig(debug);
    const BattleDebugStartUI::Config stored = BattleDebugStartUI::LoadConfig();
    EXPECT_EQ(stored.Level, 2);
    EXPECT_EQ(stored.Extra.size(), 1u);
    ASSERT_EQ(stored.Equipment.size(), 1u) << "the record carries the gear it was stored with";
    EXPECT_EQ(stored.Equipment.front()->Name, "Crowbar");
    // With no level given, a debug start takes level, spawn and features from the stored battle;
    // the 7 sets the enemy power only, while drops still count from level 2.
    const Ref<ArenaConfig> arena = Chain().GetArenaConfig(-1, 7, true);
    EXPECT_EQ(arena->BattleType, BattleType::Debug);
    ASSERT_EQ(arena->Infos.size(), 2u);
    EXPECT_EQ(arena->Infos[0].Landscape, "DryFlats");
    // The stored spawn replaces SC_02, which level 2 has outside a debug start.
    EXPECT_EQ(arena->Infos[0].Spawn, "SC_05");
    EXPECT_EQ(arena->Infos[0].FeatureIds, std::vector<std::string>{"Horde"});
    EXPECT_EQ(arena->Infos[1].Spawn, "Vault");
    EXPECT_EQ(arena->Drop.MainChainLevel, 2);
    EXPECT_EQ(arena->Scale.Power, Chain().GetEnemyPower(7));
}

TEST_F(MainChainComponentTest, TheDailyHistoryKeepsTheConfiguredNumberOfDaysMostRecentFirst) {
    for (int day = 0; day < 3; ++day) {
        Chain().UpdateActiveDay();
    }
    EXPECT_EQ(Chain().GetAvgCompletedLevelsPerDay(), 0.0f);
    // Three days were closed but only two are kept, so the oldest one has been dropped.
    EXPECT_EQ(Chain().DailyHistory().PrevCompletedLevels.size(), 2u);
    EXPECT_EQ(Chain().DailyHistory().CurrentCompletedLevels, 0);
}

TEST_F(MainChainComponentTest, ALevelIsPaidInEnergyAndRefusedWhenTheStockFallsShort) {
    EnergyComponent& energy = Profile->Energy();
    // Adding the difference, which may be negative, brings the stock to exactly 10 whatever the
    // profile started with.
    energy.AddEnergy(10 - energy.GetAmount());
    // A price of 11 against a stock of 10 is refused as a whole; nothing is deducted, as the
    // amount below confirms.
    EXPECT_FALSE(Chain().StartLevel(nullptr, 11));
    EXPECT_TRUE(TakeError("ShowPopup was given no template")) << "the offer to buy energy, here without a popup";
    EXPECT_EQ(energy.GetAmount(), 10);
    EXPECT_TRUE(Chain().StartLevel(nullptr, 4));
    EXPECT_EQ(energy.GetAmount(), 6);
    // A free level starts without touching the stock.
    EXPECT_TRUE(Chain().StartLevel(nullptr, 0));
    EXPECT_EQ(energy.GetAmount(), 6);
}

TEST_F(MainChainComponentTest, UnlimitedEnergyStartsALevelWhateverTheStock) {
    EnergyComponent& energy = Profile->Energy();
    energy.AddEnergy(2 - energy.GetAmount());
    energy.AddInfinity(3600);
    EXPECT_TRUE(Chain().StartLevel(nullptr, 5));
    // The price of 5 exceeds the stock of 2, yet the level starts and the stock is left alone
    // rather than emptied.
    EXPECT_EQ(energy.GetAmount(), 2);
}

TEST(AppslayerEventsTest, TheStepBelowTheFirstHigherThresholdAndTheFirstStepBeyondThemAll) {
    // The first threshold above the level selects the step at the same position, and the level is
    // sent when that step divides it. Level 12 is below 50, so step 5 applies and 12 is skipped
    // while 15 is sent.
    const MainChainConfig::AppslayerEventsConfig events{.Levels = {10, 50}, .Steps = {1, 5, 10}};
    // A level equal to the last threshold already counts as beyond it. There the first step
    // applies: 53 is divisible by neither 5 nor 10, so only step 1 lets it through.
    const std::pair<int, bool> cases[] = {{7, true}, {12, false}, {15, true}, {60, true}, {50, true}, {53, true}};
    for (const auto& [level, sends] : cases) {
        EXPECT_EQ(events.ShouldSendLevelCompleted(level), sends) << "level " << level;
    }
    // A step of 0 turns sending off; it cannot be used as a divisor, so it needs handling of its
    // own.
    const MainChainConfig::AppslayerEventsConfig never{.Levels = {10}, .Steps = {0}};
    EXPECT_FALSE(never.ShouldSendLevelCompleted(5));
}

}
}
