/*
 * Joins nested maze conditions so that all must hold.
 */
#include "modes/maze/conditions/MazeAllCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeAllCondition, IMazeCondition) {
    FIELD(Conditions).Optional();
}

bool MazeAllCondition::IsMet() const {
    // all_of is true for an empty range, which needs no check.
    return std::ranges::all_of(Conditions, &MazeConditionExtensions::IsMetOrEmpty);
}

}
