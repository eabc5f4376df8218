/*
 * Switches on the first count stars and off the rest: count 2 of 5 leaves indices 0 and 1 on.
 */
#include "meta/modes/rollback/RollbackBonusStars.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(RollbackBonusStars, Component) {
    FIELD(Stars);
}

void RollbackBonusStars::SetTo(int count) {
    for (int index = 0; index < static_cast<int>(Stars.size()); ++index) {
        if (Stars[index]) {
            Stars[index]->SetActive(index < count);
        }
    }
}

}
