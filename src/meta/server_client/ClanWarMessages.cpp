/*
 * Describes the clan war state request and the map move request to the reflection system for
 * serialization.
 */
#include "meta/server_client/ClanWarMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ClanWarGetRequest) {
    FIELD(Season);
    FIELD(Timestamp);
    FIELD(Rating);
    FIELD(Power);
    FIELD(ReadOnly);
}

DESCRIBE(ClanWarRequest) {
    FIELD(Season);
    FIELD(PlayerId);
    FIELD(Object);
    FIELD(Point);
    FIELD(Win);
    FIELD(BossHp);
}

}
