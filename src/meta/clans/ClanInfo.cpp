/*
 * Describes a clan's record to reflection, field by field in declaration order, the empty id
 * included.
 */
#include "meta/clans/ClanInfo.h"

#include "engine/reflect/Describe.h"

namespace game {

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

}
