/*
 * Checks when the reminder to save progress is due by taking one reminder through three stages: no
 * game loaded, a loaded game at campaign levels 4 and then 5, and a click after loading. That
 * second click is stored as 1 in the profile's prefs, so the order of boot, level change and click
 * decides the results.
 */
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/settings/SaveProgressNotification.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileTest.h"

namespace game {

namespace {

class SaveProgressNotificationTest : public ProfileTest {
protected:
    SaveProgressNotificationTest() { AddContent("scenes/Loading.json", R"({ "Children": [] })"); }

    static void Boot() {
        // Loading advances only when stepped, and frames run between steps so that work spread
        // over frames can move on.
        Routine boot = Game::Load();
        while (boot.StepThrough()) {
            RunFrames();
        }
    }

    static void ReachLevel(int level) { IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(level); }
};

}

TEST_F(SaveProgressNotificationTest, RemindsFromTheConfiguredLevelUntilThePopupWasOpened) {
    SaveProgressNotification reminder;
    SaveProgressNotification::MarkClicked();
    EXPECT_FALSE(reminder.IsMet()) << "before the game is set up";

    Boot();
    ASSERT_TRUE(Game::Inited());
    ReachLevel(4);
    EXPECT_FALSE(reminder.IsMet());
    ReachLevel(5);
    EXPECT_TRUE(reminder.IsMet()) << "a click before the game was set up is not kept";

    SaveProgressNotification::MarkClicked();
    EXPECT_FALSE(reminder.IsMet());
    EXPECT_EQ(IGetCurrentPlayer::Profile()->Prefs().GetInt(SaveProgressNotification::ClickedKey), 1);
}

}
