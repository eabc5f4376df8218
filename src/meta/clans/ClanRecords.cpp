/*
 * Describes the clan records to reflection in one place, for both the server's answers and the
 * saved profile. Each description lists its type's fields in declaration order, and the two enums
 * are listed by name. Since the field names are the keys, renaming a field changes what is read
 * and written.
 */
#include "engine/reflect/Describe.h"
#include "meta/clans/ClanGift.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/ClanMessage.h"
#include "meta/clans/ClanRaidMember.h"

// The wire and saved form of the clan records: the field names as keys, in this order.

namespace game {

// The names are the enumerators themselves, so the spelling Oficer has to match the enum.
DESCRIBE_ENUM(ClanMemberStatus, None, RequestJoin, Invite, Member, Admin, Oficer);

DESCRIBE_ENUM(ClanMessageType, Message, JoinRequest, Join, Leave, Boost, Pass, System);

DESCRIBE(ClanInfo) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Description);
    FIELD(Icon);
    FIELD(Level);
    FIELD(Points);
    FIELD(Members);
    FIELD(Open);
    FIELD(MinLevel);
    FIELD(Score);
    FIELD(Recruit);
    FIELD(ActivityScore);
}

DESCRIBE(ClanMember) {
    FIELD(PlayfabId);
    FIELD(Points);
    FIELD(Status);
    FIELD(Loots);
    FIELD(Gifts);
    FIELD(Coins);
    FIELD(LastSeasonCoins);
    FIELD(LastSeasonNumber);
    FIELD(FeeToday);
    FIELD(FeeYesterday);
    FIELD(FeeDay);
}

// Removed is part of the record here, although ClanMessage::Copy leaves it alone.
DESCRIBE(ClanMessage) {
    FIELD(Timestamp);
    FIELD(Type);
    FIELD(Sender);
    FIELD(Message);
    FIELD(Removed);
    FIELD(Gift);
    FIELD(Help);
}

DESCRIBE(ClanGift) {
    FIELD(Timestamp);
    FIELD(Tier);
    FIELD(Sender);
    FIELD(Id);
    FIELD(Collected);
}

DESCRIBE(ClanLoot) {
    FIELD(Timestamp);
    FIELD(Level);
    FIELD(Sender);
    FIELD(Collected);
}

DESCRIBE(ClanRaidMember) {
    FIELD(Id);
    FIELD(Bosses);
    FIELD(Levels);
}

}
