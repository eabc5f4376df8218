#pragma once

#include "engine/scene/Transform.h"

#include <vector>

namespace engine {

/// The watched transforms that game code has moved since the physics world last read the list, so that its check
/// before each step visits those alone instead of every body and solid collider. A watched transform is one that
/// carries a body or a solid collider, or lies above one; a move of it covers everything below it. Moves made while the
/// physics world writes its own results back are not listed.
class MovedTransforms {
public:
    /// Watches the object and every object above it, now and under any later parent, and lists it as moved.
    static void Watch(Transform& transform);
    /// Hands over the list, alive or not, and starts a new one.
    static void TakeList(std::vector<Handle<Transform>>& list);
    /// Visits the object and the watched objects below it.
    template <class Visitor>
    static void ForEachWatchedBelow(Transform& transform, Visitor visit) {
        visit(transform);
        for (Transform* child : transform._children) {
            if (child->_isWatched) {
                ForEachWatchedBelow(*child, visit);
            }
        }
    }

    /// Leaves out the moves made while it lives.
    class Unheard {
    public:
        Unheard() { ++_depth; }
        ~Unheard() { --_depth; }
        Unheard(const Unheard&) = delete;
        Unheard& operator=(const Unheard&) = delete;
    };

private:
    friend class Transform;

    /// Called on every change of a placement.
    static void Hear(Transform& transform) {
        if (transform._isWatched && !transform._isRecorded && _depth == 0) {
            Record(transform);
        }
    }
    static void Record(Transform& transform);
    static void WatchUpward(Transform* transform);

    static inline int _depth = 0;
};

}
