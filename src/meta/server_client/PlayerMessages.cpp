/*
 * Describes the player and hero message bodies to the engine's reflection; each description names
 * every field that its struct declares in the header.
 */
#include "meta/server_client/PlayerMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SetEmailRequest) {
    FIELD(Email);
}

DESCRIBE(UpdatePlayerInfoResponse) {
    FIELD(Ban);
    FIELD(IgnoredBan);
    FIELD(Likes);
}

DESCRIBE(PlayersRequest) {
    FIELD(Ids);
}

DESCRIBE(KeyValueRequest) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(HeroesResponse) {
    FIELD(Heroes);
}

DESCRIBE(ClanDeleteRequest) {
    FIELD(Id);
}

}
