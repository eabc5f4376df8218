/*
 * Joins nested maze conditions so that one is enough.
 */
#include "modes/maze/conditions/MazeAnyCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeAnyCondition, IMazeCondition) {
    FIELD(Conditions).Optional();
}

bool MazeAnyCondition::IsMet() const {
    // any_of is false for an empty range, hence the separate check.
    return Conditions.empty() || std::ranges::any_of(Conditions, &MazeConditionExtensions::IsMetOrEmpty);
}

}
