/*
 * Supplies the end conditions of status effects and the creators that content describes them with.
 * Permanent and Infinite are creators and conditions in one, and their Create still returns a new
 * object. ByTime has a separate Creator, because its seconds come from a getter that is read when
 * the condition is made.
 */
#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

namespace game {

DESCRIBE(StatusEffectEndConditions::ICreator) {
    type.Shorthand([](const Json& value) {
        if (value.IsText()) {
            return ContentShorthands::Expand(value, "StatusEffectEndConditions");
        }
        // The value moves into Time unchanged, so a plain 5 in content reads as a ByTime::Creator
        // with a Time of 5.
        return Json::MakeObject({{"$type", "StatusEffectEndConditions::ByTime::Creator"}, {"Time", value}});
    });
}

DESCRIBE(StatusEffectEndConditions::Permanent, StatusEffectEndConditions::ICreator) {}

Ref<StatusEffectEndCondition> StatusEffectEndConditions::Permanent::Create() {
    return New<Permanent>();
}

DESCRIBE(StatusEffectEndConditions::Infinite, StatusEffectEndConditions::ICreator) {}

Ref<StatusEffectEndCondition> StatusEffectEndConditions::Infinite::Create() {
    return New<Infinite>();
}

DESCRIBE(StatusEffectEndConditions::ByTime::Creator, StatusEffectEndConditions::ICreator) {
    FIELD(Time);
    FIELD(UseHeroEffectDurationMultiplayer);
}

Ref<StatusEffectEndCondition> StatusEffectEndConditions::ByTime::Creator::Create() {
    return New<ByTime>(Time->Get());
}

bool StatusEffectEndConditions::ByTime::Update(float time) {
    ReaminTime -= time;
    // Exactly 0 counts as over: with 1 second left and steps of 0.5, the first update returns true
    // and the second false.
    return ReaminTime > 0.0f;
}

}
