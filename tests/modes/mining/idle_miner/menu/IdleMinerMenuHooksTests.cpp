#include "core/services/TimeController.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/menu/IdleMinerButtonDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerEventAvailableDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerMainScreenResourcesReceiverDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerNotification.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int Now = 1772445600;
constexpr int LaunchLength = 604800;

/// A current profile whose idle miner has a launch scheduled since 100 s ago and shows its badge from 100 coins on.
class IdleMinerMenuHooksTest : public EngineTest {
protected:
    IdleMinerMenuHooksTest() {
        Localization::LoadAtOnce();
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 7 * LaunchLength;
        Event->Duration = LaunchLength;
        Event->NotificationCoinsCount = 100;
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
    }

    ~IdleMinerMenuHooksTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    IdleMinerComponent& Miner() const { return Profile->IdleMiner(); }

    Ref<IdleMinerConfig> Event = New<IdleMinerConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(IdleMinerMenuHooksTest, TheButtonShowsWhileTheLaunchRunsAndSaysWhenItIsOver) {
    IdleMinerButtonDelegate button;
    IdleMinerEventAvailableDelegate available;
    EXPECT_TRUE(available.IsAvailable());
    button.RefreshEvent();
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_NE(button.GetTimerText(), Localized("common.finished"));
    SetClock(Now - 100 + LaunchLength);
    EXPECT_FALSE(button.IsButtonVisible());
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
}

TEST_F(IdleMinerMenuHooksTest, TheBadgeShowsForCoinsTheGiftOrAFinishedWorkerWhileALaunchRuns) {
    IdleMinerNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the badge's own refresh starts the launch, whose pack gift waits";
    Miner().CollectShopPackDailyGift();
    Miner().SetCoins(99);
    EXPECT_FALSE(badge.IsMet()) << "no gift, too few coins, no worker done";
    Miner().SetCoins(100);
    EXPECT_TRUE(badge.IsMet());

    Miner().SetCoins(0);
    const Ref<MiningProcess> process = New<MiningProcess>();
    process->StartTimestamp = Now - 60;
    process->TotalDuration = 30.0f;
    Miner().ModelData().ActiveProcesses.push_back(process);
    Miner().UpdateNextFreeWorkerTimestamp();
    EXPECT_TRUE(badge.IsMet()) << "a worker's process has ended by the clock";

    Miner().SetCoins(500);
    SetClock(Now - 100 + LaunchLength + 1);
    EXPECT_FALSE(badge.IsMet()) << "the launch has ended";
}

TEST_F(IdleMinerMenuHooksTest, CoinsGainedAwayFlyToTheButtonOnlyWhileALaunchRuns) {
    IdleMinerMainScreenResourcesReceiverDelegate receiver;
    EXPECT_EQ(receiver.Priority(), 7);
    Miner().AddCoins(6);
    EXPECT_EQ(receiver.AddAmount(), 0) << "no launch is active yet";
    Miner().RefreshEventActivity();
    Miner().AddCoins(2);
    EXPECT_EQ(receiver.AddAmount(), 2);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
}

}
}
