#include "app/start_up/ApplicationLifecycleHandler.h"

#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"

namespace game {

void ApplicationLifecycleHandler::OnAppPause() {
    PlayerProfileSaver::Save(nullptr, true);
}

void ApplicationLifecycleHandler::OnApplicationReturnAfterPause(bool longPause) {
    Game::OnApplicationPause(false);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (longPause && profile) {
        profile->ReturnAfterLongPause();
        UI::Refresh();
        // TODO(feature): the hero's shouts take this as their start moment.
    }
}

/// Closing the window must not lose what was played since the last scene change.
void ApplicationLifecycleHandler::OnAppQuit() {
    if (Game::Inited()) {
        PlayerProfileSaver::Save(nullptr, true);
    }
    Game::OnApplicationQuit();
}

}
