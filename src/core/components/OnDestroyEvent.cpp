/*
 * Tells subscribers of the destruction, then drops them and whatever their callbacks hold.
 */
#include "core/components/OnDestroyEvent.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnDestroyEvent, Component) {}

void OnDestroyEvent::WhenDestroyed() {
    OnDestroyed();
    OnDestroyed.Clear();
}

}
