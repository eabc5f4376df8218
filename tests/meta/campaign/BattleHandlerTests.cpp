#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/units/effects/IUnitDrop.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/bridge/BattleHandler.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/RandomRewards.h"

namespace game {
namespace {

/// A current player at the campaign's level 1, which the catalogue makes a boss level, in a main battle.
class BattleHandlerTest : public BattleTest {
protected:
    BattleHandlerTest() {
        LevelsConfig::LevelPreset boss;
        boss.Type = LevelType::Boss;
        Levels->LevelPresets = {boss};
        Chain->Levels = Levels;
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Settings->BattleType = BattleType::Main;
    }
    ~BattleHandlerTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("P-42", New<ProfileModel>(), ProfileConfigs{Chain});
    Ref<BattleHandler> Handler = New<BattleHandler>();
};

TEST_F(BattleHandlerTest, GoldJoinsTheCollectedGoldAndOtherRewardsStayMetaRewards) {
    StartBattle();
    TheStats().SetGoldCollected(5);
    GoldReward gold(30);
    EXPECT_TRUE(Handler->AddReward(TheStats(), gold));
    EXPECT_EQ(TheStats().GoldCollected(), 35);
    RandomReward random;
    EXPECT_FALSE(Handler->AddReward(TheStats(), random));
    EXPECT_EQ(TheStats().GoldCollected(), 35);
}

TEST_F(BattleHandlerTest, ABossLevelWonWithoutABossDeathDropsItsChestAtTheCentreOnlyWhenOneIsConfigured) {
    Battle::Config->Drop.BossDrop = nullptr;
    StartBattle();
    Handler->OnWaveCompleted(TheBattle(), true, nullptr);
    Step();
    EXPECT_TRUE(TheBattle().Drops.empty());
    Battle::Config->Drop.BossDrop = Parse<IUnitDrop>(R"([{ "$type": "DropGold", "Count": 3 }])");
    Handler->OnWaveCompleted(TheBattle(), false, nullptr);
    Step();
    EXPECT_TRUE(TheBattle().Drops.empty()) << "a lost wave drops nothing";
    Handler->OnWaveCompleted(TheBattle(), true, nullptr);
    Step();
    EXPECT_FALSE(TheBattle().Drops.empty());
}

TEST_F(BattleHandlerTest, TheHeroCarriesThePlayersIdAndTheBattleTheAvatarsName) {
    StartBattle();
    TheBattle().Hero->PlayerId.clear();
    Handler->ApplyProfileTo(TheBattle());
    EXPECT_EQ(TheBattle().Hero->PlayerId, "P-42");
    EXPECT_EQ(Handler->GetPlayerName(), Profile->Avatar().Name());
    EXPECT_FALSE(Handler->GetPlayerName().empty());
}

TEST_F(BattleHandlerTest, EveryBattleMayBeWonAndOnlyTheVirusLabKeepsTheHerosDeath) {
    StartBattle();
    EXPECT_TRUE(Handler->Win());
    EXPECT_TRUE(Handler->OnHeroDeath());
    EXPECT_EQ(Handler->MainChainLevel(), 1);
    Settings->BattleType = BattleType::VirusLab;
    StartBattle();
    EXPECT_FALSE(Handler->OnHeroDeath());
}

}
}
