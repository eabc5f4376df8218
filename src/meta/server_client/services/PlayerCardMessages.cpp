/*
 * Names the fields through which the two bodies of the player group are serialized.
 */
#include "meta/server_client/services/PlayerCardMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UpdatePlayerInfoRequest) {
    FIELD(ClanId);
    FIELD(Ban);
    FIELD(Info);
    FIELD(HeroInfo);
}

DESCRIBE(PlayersResponse) {
    FIELD(Players);
}

}
