#include "meta/clans/ClanMessage.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ClanMessageType, Message, JoinRequest, Join, Leave, Boost, Pass, System);

DESCRIBE(ClanMessage) {
    FIELD(Timestamp);
    FIELD(Type);
    FIELD(Sender);
    FIELD(Message);
    FIELD(Removed);
    FIELD(Gift);
    FIELD(Help);
}

}
