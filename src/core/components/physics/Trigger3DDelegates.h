#pragma once

#include "engine/object/Event.h"
#include "engine/physics/Collider3D.h"

namespace game {

/// Publishes the 3D colliders that enter its object's.
class OnTriggerEnterDelegate final : public Component, public ITrigger3DListener {
public:
    Event<Collider3D&> OnEnter;

    void WhenTrigger3DEntered(Collider3D& other) override;
};

/// Publishes the 3D colliders that leave its object's.
class OnTriggerExitDelegate final : public Component, public ITrigger3DListener {
public:
    Event<Collider3D&> OnExit;

    void WhenTrigger3DExited(Collider3D& other) override;
};

/// Publishes both, and also the exit of an object that is deactivated or destroyed while inside.
class OnTriggerEnterExitDelegate final : public Component, public ITrigger3DListener {
public:
    Event<Collider3D&> OnEnter;
    Event<Collider3D&> OnExit;

    void WhenTrigger3DEntered(Collider3D& other) override;
    void WhenTrigger3DExited(Collider3D& other) override;
};

}
