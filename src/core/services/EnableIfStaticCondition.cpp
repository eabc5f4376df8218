/*
 * Condition is examined on enabling alone, so a later change in it goes unnoticed until then.
 */
#include "core/services/EnableIfStaticCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EnableIfStaticCondition, Component) {
    FIELD(Condition).Optional();
}

void EnableIfStaticCondition::WhenEnabled() {
    SetActive(StaticConditionChecker::IsMetSafe(Condition));
}

}
