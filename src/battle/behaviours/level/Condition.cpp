/*
 * Registers the base type of the condition creators with a shorthand, so that content can write
 * conditions more briefly.
 */
#include "battle/behaviours/level/Condition.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IConditionCreator) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "Conditions", "List", "Conditions"); });
}

}
