/*
 * Gives battle configurations two ways to read a skill's value by id, both through
 * CurrentSkillValue. Nothing is cached: each Get asks the current frontier component again, so a
 * level change shows at the next read.
 */
#include "meta/events/frontier/FrontierUltSkillValue.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartSkills.h"

namespace game {

DESCRIBE(FrontierUltSkillValue, IValueGetter) {
    FIELD(SkillId);
}

DESCRIBE(FrontierUltSkillFloatValue, ValueFloat) {
    FIELD(SkillId);
}

namespace {

float CurrentSkillValue(const std::string& skillId) {
    FrontierComponent* frontier = FrontierComponent::Current();
    return frontier ? frontier->Skills().UltSkillValue(skillId) : 0.0f;
}

}

float FrontierUltSkillValue::Get() {
    return CurrentSkillValue(SkillId);
}

float FrontierUltSkillFloatValue::Get() {
    return CurrentSkillValue(SkillId);
}

}
