// What scenarios read of the player's clan.

#include "engine/script/ScriptCommands.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

// Without a profile the name is empty rather than an error.
SCRIPT_VALUE("clan-name") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Clan().Name() : std::string();
}

SCRIPT_VALUE("clan-donations-today") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Clan().FeeAttemps() : 0;
}

// Zero has several causes: no profile, no clan, the player not in the member list, or a member who
// has no points yet.
SCRIPT_VALUE("clan-member-points") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const ClanMember* me = profile ? profile->Clan().GetMyMember() : nullptr;
    return me ? me->Points : 0;
}

}
