/*
 * Passes 3D trigger callbacks on as events. The component that publishes both also registers each
 * entry with ReliableOnTriggerExit, which calls its exit method if the other object goes inactive
 * inside.
 */
#include "core/components/physics/Trigger3DDelegates.h"

#include "core/components/physics/ReliableOnTriggerExit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnTriggerEnterDelegate, Component) {}

DESCRIBE(OnTriggerExitDelegate, Component) {}

DESCRIBE(OnTriggerEnterExitDelegate, Component) {}

void OnTriggerEnterDelegate::WhenTrigger3DEntered(Collider3D& other) {
    OnEnter.Raise(other);
}

void OnTriggerExitDelegate::WhenTrigger3DExited(Collider3D& other) {
    OnExit.Raise(other);
}

void OnTriggerEnterExitDelegate::WhenTrigger3DEntered(Collider3D& other) {
    // Registered before the event, so that a handler that deactivates the other object still
    // brings about an exit.
    ReliableOnTriggerExit::NotifyTriggerEnter(
        other, *this, [self = Handle(this)](Collider3D& gone) { self->WhenTrigger3DExited(gone); });
    OnEnter.Raise(other);
}

void OnTriggerEnterExitDelegate::WhenTrigger3DExited(Collider3D& other) {
    // Removed before the event, so that a handler that deactivates the other object causes no
    // second exit.
    ReliableOnTriggerExit::NotifyTriggerExit(other, *this);
    OnExit.Raise(other);
}

}
