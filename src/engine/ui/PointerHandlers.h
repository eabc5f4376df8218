#pragma once

#include "engine/scene/ComponentGuard.h"
#include "engine/scene/SceneObject.h"

/// Finding and calling the running components that implement a handler interface.
namespace engine::PointerHandlers {

/// Calls each handler on the object; an error in one is logged. Returns whether there was any.
template <class Handler, class Call>
bool Send(Handle<SceneObject> target, Call call) {
    if (!target) {
        return false;
    }
    bool sent = false;
    for (const Handle<Handler>& handler : target->GetComponents<Handler>()) {
        if (handler && Cast<Component>(handler)->IsActiveAndEnabled()) {
            sent = true;
            GuardComponent(*Cast<Component>(handler), [&] { call(*handler); });
        }
    }
    return sent;
}

/// The nearest object at or above `start` with a handler that `accepts`.
template <class Handler, class Accepts>
Handle<SceneObject> Nearest(Handle<SceneObject> start, Accepts accepts) {
    Handle<Transform> level = start ? &start->GetTransform() : nullptr;
    for (; level; level = level ? level->Parent() : nullptr) {
        bool accepted = false;
        const Handle<SceneObject> object = level->GetSceneObject();
        Send<Handler>(object, [&](Handler& handler) { accepted = accepted || accepts(handler); });
        if (accepted) {
            return object;
        }
    }
    return nullptr;
}

template <class Handler>
Handle<SceneObject> Nearest(Handle<SceneObject> start) {
    return Nearest<Handler>(start, [](Handler&) { return true; });
}

}
