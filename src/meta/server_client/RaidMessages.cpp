/*
 * Describes the raid message bodies to the engine's reflection; each description names every field
 * its struct declares.
 */
#include "meta/server_client/RaidMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GetRaidRequest) {
    FIELD(Id);
}

DESCRIBE(RaidResponse) {
    FIELD(Id);
    FIELD(Index);
    FIELD(Timestamp);
    FIELD(Members);
}

DESCRIBE(RaidResultRequest) {
    FIELD(Id);
    FIELD(Index);
    FIELD(Timestamp);
    FIELD(Levels);
    FIELD(HP);
}

}
