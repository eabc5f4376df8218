/*
 * Reads the linked skill's BonusValue anew on each call, with 0 when no skill is linked.
 */
#include "meta/events/archer/ArcherMetaSkillValue.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"

namespace game {

DESCRIBE(ArcherMetaSkillValue, IValueGetter) {
    FIELD(Skill);
}

float ArcherMetaSkillValue::Get() {
    return Skill ? Skill->BonusValue : 0.0f;
}

}
