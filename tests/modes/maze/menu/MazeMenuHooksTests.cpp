#include "core/services/TimeController.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/maze/menu/MazeButtonDelegate.h"
#include "modes/maze/menu/MazeMainScreenResourcesReceiverDelegate.h"
#include "modes/maze/menu/MazeNotification.h"
#include "modes/maze/state/MazeComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int Now = 1776074400;
constexpr int LaunchLength = 604800;

/// A current profile whose maze has a launch running since 100 s ago and shows its badge from 5 coins on.
class MazeMenuHooksTest : public EngineTest {
protected:
    MazeMenuHooksTest() {
        Localization::LoadAtOnce();
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 7 * LaunchLength;
        Event->Duration = LaunchLength;
        Event->NotificationCoinsCount = 5;
        Event->ArenasGroups = {{.ArenaNames = {"Arena1"}}};
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
    }

    ~MazeMenuHooksTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    MazeComponent& Maze() const { return Profile->Maze(); }

    Ref<MazeConfig> Event = New<MazeConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(MazeMenuHooksTest, TheButtonStartsTheLaunchShowsWhileItRunsAndSaysWhenItIsOver) {
    MazeButtonDelegate button;
    EXPECT_FALSE(button.IsButtonVisible());
    button.RefreshEvent();
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_NE(button.GetTimerText(), Localized("common.finished"));
    SetClock(Now - 100 + LaunchLength);
    EXPECT_FALSE(button.IsButtonVisible()) << "from the launch's end time on";
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
}

TEST_F(MazeMenuHooksTest, TheBadgeShowsFromTheConfiguredCoinsWhileALaunchRuns) {
    MazeNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the badge's own refresh starts the launch, whose pack gift waits";
    EXPECT_TRUE(Maze().IsActive());
    Maze().CollectShopPackDailyGift();
    EXPECT_FALSE(badge.IsMet()) << "no gift and no coins";
    Maze().AddCoins(4);
    EXPECT_FALSE(badge.IsMet());
    Maze().AddCoins(1);
    EXPECT_TRUE(badge.IsMet());
    SetClock(Now - 100 + LaunchLength + 1);
    EXPECT_FALSE(badge.IsMet()) << "the launch has ended";
}

TEST_F(MazeMenuHooksTest, CoinsGainedAwayFlyToTheButtonOnlyWhileALaunchRuns) {
    MazeMainScreenResourcesReceiverDelegate receiver;
    EXPECT_EQ(receiver.Priority(), 3);
    Maze().AddCoins(6);
    EXPECT_EQ(receiver.AddAmount(), 0) << "no launch is active yet";
    Maze().RefreshEventActivity();
    Maze().AddCoins(2);
    EXPECT_EQ(receiver.AddAmount(), 2);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
}

}
}
