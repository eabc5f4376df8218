/*
 * Saves the current profile, if there is one, before asking the engine loop to quit; without a
 * profile it just quits.
 */
#include "meta/server_client/ApplicationQuit.h"

#include "engine/scene/Loop.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"

namespace game::ApplicationQuit {

void SaveLocallyAndQuit() {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        PlayerProfileSaver::Save(&profile->Save(), true);
    }
    engine::Loop::RequestQuit();
}

}
