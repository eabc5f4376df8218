#pragma once

#include "engine/object/Event.h"
#include "engine/physics/Contacts.h"

namespace game {

/// Publishes the beginning of each solid contact of its object.
class OnCollisionEnter2DDelegate final : public Component, public ICollisionListener {
public:
    Event<const Collision&> OnEnter;

    /// Drops every handler.
    void Reset() { OnEnter.Clear(); }
    void WhenCollisionEntered(const Collision& collision) override;
};

/// Publishes the end of each solid contact of its object.
class OnCollisionExit2DDelegate final : public Component, public ICollisionListener {
public:
    Event<const Collision&> OnExit;

    /// Drops every handler.
    void Reset() { OnExit.Clear(); }
    void WhenCollisionExited(const Collision& collision) override;
};

/// Publishes each step for which a solid contact of its object lasts.
class OnCollisionStay2DDelegate final : public Component, public ICollisionListener {
public:
    Event<const Collision&> OnStay;

    /// Drops every handler.
    void Reset() { OnStay.Clear(); }
    void WhenCollisionStays(const Collision& collision) override;
};

}
