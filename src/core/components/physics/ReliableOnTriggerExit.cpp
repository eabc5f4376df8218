/*
 * Keeps, on the object that entered, a map from each observer to a collider and an exit action.
 * Entering adds an entry and leaving removes it; the actions still in the map run when the object
 * becomes inactive.
 */
#include "core/components/physics/ReliableOnTriggerExit.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ReliableOnTriggerExit, Component) {}

void ReliableOnTriggerExit::NotifyTriggerEnter(Collider3D& other, Component& caller,
                                               OnTriggerExitDelegate onTriggerExit) {
    Handle<ReliableOnTriggerExit> tracker = other.GetComponent<ReliableOnTriggerExit>();
    if (!tracker) {
        tracker = other.AddComponent<ReliableOnTriggerExit>();
    }
    tracker->_waitingForOnTriggerExit[caller] = {other, std::move(onTriggerExit)};
}

void ReliableOnTriggerExit::NotifyTriggerExit(Handle<Collider3D> other, Component& caller) {
    const Handle<ReliableOnTriggerExit> tracker = other ? other->GetComponent<ReliableOnTriggerExit>() : nullptr;
    if (tracker && !tracker->_ignoreOnTriggerExit) {
        tracker->_waitingForOnTriggerExit.Remove(Handle(caller));
    }
}

void ReliableOnTriggerExit::WhenDisabled() {
    // If only this component was disabled, the object is still active and the entries stay.
    if (GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    // An action may itself call NotifyTriggerExit, which this flag keeps away from the map.
    _ignoreOnTriggerExit = true;
    // The map is emptied before the actions run, so none runs twice and the loop walks a list that
    // they cannot change.
    for (const auto& [caller, waiting] : std::exchange(_waitingForOnTriggerExit, {})) {
        if (caller) {
            Guard([&] { waiting.Action(*waiting.Collider); });
        }
    }
    _ignoreOnTriggerExit = false;
}

}
