/*
 * Holds the shared rule for unset maze conditions and describes their common base for reflection.
 */
#include "modes/maze/conditions/MazeConditionExtensions.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/conditions/IMazeCondition.h"

namespace game {

DESCRIBE(IMazeCondition) {}

bool MazeConditionExtensions::IsMetOrEmpty(const Ref<IMazeCondition>& condition) {
    return !condition || condition->IsMet();
}

}
