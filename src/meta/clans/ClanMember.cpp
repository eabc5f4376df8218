/*
 * Describes a member's record and status to reflection; the status names follow the enum's values
 * from 0 to 5.
 */
#include "meta/clans/ClanMember.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ClanMemberStatus, None, RequestJoin, Invite, Member, Admin, Oficer);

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

}
