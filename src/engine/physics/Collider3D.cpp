/*
 * Passes a reported 3D overlap on to the listeners of both objects, those of the first collider
 * before those of the second; nothing is detected or remembered here.
 */
#include "engine/physics/Collider3D.h"

#include "engine/physics/Listeners.h"
#include "engine/reflect/Describe.h"

namespace engine {

namespace {

void TellBoth(Collider3D& a, Collider3D& b, void (ITrigger3DListener::*call)(Collider3D&)) {
    // Taken before the first round of calls, so that b is not asked for its object after listeners
    // have run.
    const Handle<SceneObject> second = b.GetSceneObject();
    TellListeners<ITrigger3DListener>(a.GetSceneObject(), [&](ITrigger3DListener& listener) { (listener.*call)(b); });
    TellListeners<ITrigger3DListener>(second, [&](ITrigger3DListener& listener) { (listener.*call)(a); });
}

}

DESCRIBE(Collider3D, Component) {}

void Collider3D::ReportEnter(Collider3D& other) {
    TellBoth(*this, other, &ITrigger3DListener::WhenTrigger3DEntered);
}

void Collider3D::ReportExit(Collider3D& other) {
    TellBoth(*this, other, &ITrigger3DListener::WhenTrigger3DExited);
}

}
