/*
 * Raises its event at each deactivation and keeps the subscribers for the next.
 */
#include "core/components/OnDisableEvent.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnDisableEvent, Component) {}

void OnDisableEvent::WhenDisabled() {
    OnDisabled();
}

}
