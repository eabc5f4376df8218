/*
 * Checks how the maze's menu button, badge and coin receiver follow the launch as the clock moves
 * and coins come in. The tests begin with a launch that is running but not yet active, activate it
 * through the object under test or directly, and compare what that object reports before and after
 * each change.
 */
#include "modes/maze/MazeLaunchTest.h"
#include "modes/maze/menu/MazeButtonDelegate.h"
#include "modes/maze/menu/MazeMainScreenResourcesReceiverDelegate.h"
#include "modes/maze/menu/MazeNotification.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {
namespace {

/// A current profile whose maze has a launch running since 100 s ago and shows its badge from 5 coins on.
class MazeMenuHooksTest : public MazeLaunchTest {
protected:
    MazeMenuHooksTest() {
        Localization::LoadAtOnce();
        Event->NotificationCoinsCount = 5;
        Event->ArenasGroups = {{.ArenaNames = {"Arena1"}}};
        StartProfile();
    }
};

TEST_F(MazeMenuHooksTest, TheButtonStartsTheLaunchShowsWhileItRunsAndSaysWhenItIsOver) {
    MazeButtonDelegate button;
    EXPECT_FALSE(button.IsButtonVisible());
    button.RefreshEvent();
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_NE(button.GetTimerText(), Localized("common.finished"));
    // The launch began at Now - 100, so this is exactly its end time, which already counts as
    // over.
    SetClock(Now - 100 + LaunchLength);
    EXPECT_FALSE(button.IsButtonVisible()) << "from the launch's end time on";
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
}

TEST_F(MazeMenuHooksTest, TheBadgeShowsFromTheConfiguredCoinsWhileALaunchRuns) {
    MazeNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the badge's own refresh starts the launch, whose pack gift waits";
    EXPECT_TRUE(Maze().IsActive());
    // The waiting gift alone meets the badge, so it must be collected before the coins can decide:
    // 4 fall short of 5, one more reaches it.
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
    // The 6 coins from before the activation stay out of the amount: it is 2, not 8.
    Maze().AddCoins(2);
    EXPECT_EQ(receiver.AddAmount(), 2);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
}

}
}
