#pragma once

#include "engine/physics/Collider.h"

#include <array>

// A component hears of contacts by also deriving from a listener below. Reports go to the listeners on the collider's
// own object or, when that has none of the kind, on its body's object. They come at the end of Physics::Step, reach
// disabled components too, and may create and destroy anything. Every beginning gets exactly one end: at once when
// either collider is disabled, deactivated or destroyed, while it can still be reached.

namespace engine {

/// Where two solid colliders touch, in the world.
struct ContactPoint {
    Vector2 Point;
    Vector2 Normal;  ///< Of unit length, from the other collider towards the listener's.
};

/// A contact of two solid colliders, as one of them sees it.
struct Collision {
    Handle<Collider> Own;
    Handle<Collider> Other;
    std::array<ContactPoint, 2> Contacts;
    int ContactCount = 0;  ///< At least 1, except in the report of its end.
};

/// Hears of overlaps in which either collider is a trigger, whatever bodies they have, unless they share one.
class ITriggerListener : public virtual Object {
public:
    virtual void WhenTriggerEntered(Collider& other) {}
    virtual void WhenTriggerExited(Collider& other) {}
};

/// Hears of contacts between solid colliders.
class ICollisionListener : public virtual Object {
public:
    virtual void WhenCollisionEntered(const Collision& collision) {}
    /// In every step after the first for which the contact lasts.
    virtual void WhenCollisionStays(const Collision& collision) {}
    virtual void WhenCollisionExited(const Collision& collision) {}
};

}
