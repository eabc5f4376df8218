/*
 * Runs real battles under the result screen and checks what opening it, retrying, leaving and
 * reviving do to the wallet, the battle's statistics and analytics. The screen settles the battle
 * as it joins the scene, so each test first starts a battle and sets up what the screen will read.
 * The fixture publishes its profile as the current player for the length of one test.
 */
#include "battle/fixture/BattleTest.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/campaign/result/BattleCompletedUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

/// A current player in a battle that has just been lost, and the result screen over it.
class BattleCompletedUITest : public BattleTest {
protected:
    BattleCompletedUITest() {
        Chain->Rewards = New<LevelsRewardConfig>();
        Chain->Rewards->LoseGoldRewardPenaltyCoeffitient = 0.5f;
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The current player is global, so it is withdrawn here, before the fixture's members and the
    // profile among them are released.
    ~BattleCompletedUITest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // The handle does not keep the screen alive: it turns false once the screen is destroyed,
    // which is how tests see whether it closed.
    Handle<BattleCompletedUI> OpenAfterLoss(BattleType type) {
        Settings->BattleType = type;
        StartBattle();
        TheStats().Result = BattleStats::Results::Lose;
        TheStats().SetGoldCollected(100);
        const Ref<BattleCompletedUI> screen = New<BattleCompletedUI>();
        screen->RetryButton = Battle::NewSceneObject("RetryButton");
        Battle::NewSceneObject("Result")->AddComponent(*screen);
        return screen;
    }

    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain});
};

TEST_F(BattleCompletedUITest, AnEndedChainOrTowerRunIsNotStartedAgain) {
    for (const BattleType type : {BattleType::Chain, BattleType::Tower}) {
        const Handle<BattleCompletedUI> screen = OpenAfterLoss(type);
        // Closing would only show after a frame, hence the Step before the handle is tested.
        screen->Retry();
        Step();
        EXPECT_TRUE(screen) << EnumName(type) << " keeps its result screen";
        EXPECT_EQ(TheStats().Result, BattleStats::Results::Lose) << EnumName(type);
        EXPECT_FALSE(screen->RetryButton->IsActiveSelf()) << EnumName(type) << " hides its retry button";
    }
    EXPECT_TRUE(OpenAfterLoss(BattleType::Main)->RetryButton->IsActiveSelf());
}

TEST_F(BattleCompletedUITest, OpeningTheScreenSettlesTheLossOnceAndReturningLeavesItSettled) {
    const std::int64_t before = Profile->Resources().Gold();
    const Handle<BattleCompletedUI> screen = OpenAfterLoss(BattleType::Main);
    // The configured coefficient of 0.5 turns 100 collected gold into 50, already paid before any
    // frame has run.
    EXPECT_EQ(Profile->Resources().Gold() - before, 50);
    EXPECT_TRUE(TheStats().CanSave);
    screen->ReturnToGame();
    Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(Profile->Resources().Gold() - before, 50);
}

/// A battle given up tells analytics of the exit whether or not its mode settles anything at the end.
TEST_F(BattleCompletedUITest, ABattleLeftBeforeItsEndReportsTheExitAndHowItRan) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    for (const bool settled : {true, false}) {
        Settings->BattleType = BattleType::Main;
        int endings = 0;
        // The settings outlive a pass, and the callback of the first pass refers to a local of
        // that pass, so it must be gone before the next battle starts.
        Settings->EndLevelAction = nullptr;
        if (settled) {
            Settings->EndLevelAction = [&endings](Battle&) {
                endings += 1;
                return std::vector<Ref<IDroppedReward>>{};
            };
        }
        StartBattle();
        Battle::NewSceneObject("Result")->AddComponent(*New<BattleCompletedUI>());
        EXPECT_EQ(endings, settled ? 1 : 0);
    }
    // Two exits are required before the second is read by index; that one comes from the pass
    // without a callback.
    ASSERT_EQ(analytics->Sent("LevelExit").size(), 2U);
    EXPECT_EQ(analytics->Sent("LevelExit")[1]["Type"].AsText(), "Main");
    EXPECT_EQ(analytics->Sent("BattlePreformance").size(), 2U);
}

TEST_F(BattleCompletedUITest, ReviveByAdsIsRefusedWithAnErrorInTheLog) {
    const Handle<BattleCompletedUI> screen = OpenAfterLoss(BattleType::Main);
    screen->ReviveByAds();
    EXPECT_TRUE(TakeError("ReviveByAds is not available"));
    EXPECT_TRUE(screen);
}

}
}
