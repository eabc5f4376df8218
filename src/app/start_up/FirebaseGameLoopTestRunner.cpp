/*
 * Registers the component and its EditorTestScenario field for reflection; the static values stay
 * out.
 */
#include "app/start_up/FirebaseGameLoopTestRunner.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(FirebaseGameLoopTestRunner, Component) {
    FIELD(EditorTestScenario);
}

}
