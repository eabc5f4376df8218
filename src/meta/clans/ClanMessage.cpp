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

bool ClanMessage::IsSameAs(const ClanMessage& other) const {
    return Timestamp == other.Timestamp && Sender == other.Sender && Type == other.Type;
}

void ClanMessage::Copy(const ClanMessage& other) {
    Timestamp = other.Timestamp;
    Type = other.Type;
    Sender = other.Sender;
    Message = other.Message;
    Gift = other.Gift;
    Help = other.Help;
}

}
