#pragma once

#include "engine/scene/ComponentGuard.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Calls each component of the object that is a Listener. The calls may add and destroy components, or throw.
template <class Listener, class Call>
void TellListeners(Handle<SceneObject> object, Call call) {
    for (size_t index = 0; object && index < object->Components().size();) {
        Component* component = object->Components()[index].Get();
        if (Listener* listener = Cast<Listener>(component)) {
            GuardComponent(*component, [&] { call(*listener); });
        }
        // One that destroyed itself has left its place to the next.
        if (!component || !component->IsDestroyed()) {
            ++index;
        }
    }
}

}
