/*
 * Looks up the current player's profile anew on each call and throws rather than dereference a
 * missing one.
 */
#include "meta/profile/ScriptedPlayer.h"

#include "engine/object/Error.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game::ScriptedPlayer {

PlayerProfile& Current() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return *IGetCurrentPlayer::Profile();
}

}
