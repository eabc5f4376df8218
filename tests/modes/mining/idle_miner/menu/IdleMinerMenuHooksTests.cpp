/*
 * Checks what the menu shows of the idle miner: the event button with its timer, the badge, and
 * the coins that fly to the button. The delegates are made without arguments, so they find the
 * miner through the current profile that the fixture sets. StartProfile leaves the launch
 * scheduled but not active, and each test activates it by its own first refresh.
 */
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/menu/IdleMinerButtonDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerEventAvailableDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerMainScreenResourcesReceiverDelegate.h"
#include "modes/mining/idle_miner/menu/IdleMinerNotification.h"
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {
namespace {

/// A current profile whose idle miner has a launch scheduled since 100 s ago and shows its badge from 100 coins on.
class IdleMinerMenuHooksTest : public IdleMinerLaunchTest {
protected:
    IdleMinerMenuHooksTest() {
        Localization::LoadAtOnce();
        // Set before StartProfile, which builds and loads the profile from this configuration.
        Config->NotificationCoinsCount = 100;
        StartProfile();
    }
};

TEST_F(IdleMinerMenuHooksTest, TheButtonShowsWhileTheLaunchRunsAndSaysWhenItIsOver) {
    IdleMinerButtonDelegate button;
    IdleMinerEventAvailableDelegate available;
    EXPECT_TRUE(available.IsAvailable());
    button.RefreshEvent();
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_NE(button.GetTimerText(), Localized("common.finished"));
    // The launch began at Now - 100, so this is its very last moment, and that second already
    // counts as over.
    SetClock(Now - 100 + LaunchLength);
    EXPECT_FALSE(button.IsButtonVisible());
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
}

TEST_F(IdleMinerMenuHooksTest, TheBadgeShowsForCoinsTheGiftOrAFinishedWorkerWhileALaunchRuns) {
    IdleMinerNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the badge's own refresh starts the launch, whose pack gift waits";
    // With the gift gone, only the coins can decide the next two checks.
    Miner().CollectShopPackDailyGift();
    Miner().SetCoins(99);
    EXPECT_FALSE(badge.IsMet()) << "no gift, too few coins, no worker done";
    Miner().SetCoins(100);
    EXPECT_TRUE(badge.IsMet());

    Miner().SetCoins(0);
    const Ref<MiningProcess> process = New<MiningProcess>();
    // Begun 60 s ago for 30 s, so the work ended 30 s ago.
    process->StartTimestamp = Now - 60;
    process->TotalDuration = 30.0f;
    Miner().ModelData().ActiveProcesses.push_back(process);
    // The process went straight into the model, so the time of the next free worker has to be
    // worked out again by hand.
    Miner().UpdateNextFreeWorkerTimestamp();
    EXPECT_TRUE(badge.IsMet()) << "a worker's process has ended by the clock";

    // The coins are far above the threshold, so only the end of the launch can hide the badge.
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
    // The amount is 2 and not 8: the 6 coins added before the launch was active are left out for
    // good.
    EXPECT_EQ(receiver.AddAmount(), 2);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
}

}
}
