/*
 * Negates the answer of IsMetOrEmpty instead of calling the condition directly, so an unset one is
 * never dereferenced.
 */
#include "modes/maze/conditions/MazeNotCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"

namespace game {

DESCRIBE(MazeNotCondition, IMazeCondition) {
    FIELD(Condition).Optional();
}

bool MazeNotCondition::IsMet() const {
    return !MazeConditionExtensions::IsMetOrEmpty(Condition);
}

}
