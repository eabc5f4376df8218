/*
 * Checks that pausing or quitting the application writes the current profile to the preferences.
 * The fixture changes a value in memory only, the handler is called directly, and the stored JSON
 * is then read back. Returning from a pause without a profile must not throw.
 */
#include "app/start_up/ApplicationLifecycleHandler.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ApplicationLifecycleHandlerTest : public EngineTest {
protected:
    ApplicationLifecycleHandlerTest() {
        Profile = Game::SetPlayerProfile("Local", PlayerProfileSaver::Load("Local"));
        // Set in memory and not saved, so a 3 in the store can only come from the handler.
        Profile->Prefs().SetInt("Played", 3);
    }

    // Builds a second profile from the stored JSON instead of asking `Profile`, which holds 3
    // whether or not it was saved. An empty store gives 0.
    static int StoredPlayed() {
        const std::string json = Preferences::GetString(PlayerProfileSaver::GetPlayerProfileKey("Local"));
        if (json.empty()) {
            return 0;
        }
        const Ref<ProfileModel> record = PlayerProfileSaver::ReadSerializedProfile(json, 3);
        return New<PlayerProfile>("Local", record, ProfileConfigs{})->Prefs().GetInt("Played");
    }

    Ref<PlayerProfile> Profile;
    ApplicationLifecycleHandler Handler;
};

TEST_F(ApplicationLifecycleHandlerTest, WhatWasPlayedIsSavedWhenTheApplicationGoesToTheBackground) {
    EXPECT_EQ(StoredPlayed(), 0);
    Handler.OnAppPause();
    EXPECT_EQ(StoredPlayed(), 3);
}

TEST_F(ApplicationLifecycleHandlerTest, WhatWasPlayedIsSavedBeforeTheApplicationQuits) {
    Handler.OnAppQuit();
    EXPECT_EQ(StoredPlayed(), 3);
    EXPECT_FALSE(Game::Inited());
}

TEST_F(ApplicationLifecycleHandlerTest, AReturnAfterALongPauseWhileNoProfileIsLoadedIsSkipped) {
    // Takes away the profile that the constructor set, so the handler meets null.
    IGetCurrentPlayer::SetProfile(nullptr);
    EXPECT_NO_THROW(Handler.OnApplicationReturnAfterPause(true));
}

}
}
