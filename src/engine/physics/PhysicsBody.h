#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Collider;

/// Dynamic bodies are pushed by contacts; kinematic ones follow only their velocity; static ones stand still.
enum class BodyType { Dynamic, Kinematic, Static };

/// Flags.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets Physics::Step move its object. The colliders on the object and below it, down to the next body, are its shape.
/// Moving the transform moves the body. There is no gravity. Deactivation stops it. It starts on a line of the cache,
/// so that the solver's passes over the bodies, and a unit's move, read two lines of it: the one of its transform and
/// the one of its own fields.
class alignas(64) PhysicsBody final : public Component {
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);
    /// The share of its speed that it loses in a second, roughly.
    float Damping() const { return _damping; }
    void SetDamping(float damping);

    /// While off, it stands still and its colliders are out of the world, for queries too.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    /// Whether a kinematic body also reports collisions with kinematic and static colliders. Triggers always do.
    bool FullKinematicContacts() const { return _fullKinematicContacts; }
    void SetFullKinematicContacts(bool full) { _fullKinematicContacts = full; }

    Vector2 Position() const;
    /// A jump: nothing on the way is touched.
    void SetPosition(Vector2 position);
    /// Travels there during the next step, stopped by what is in the way. The velocity is kept for later steps.
    void MovePosition(Vector2 position);

    /// World units a second. A value that is not finite counts as zero.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float velocity) { _angularVelocity = velocity; }

    void WhenFieldsChanged() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenComponentsChanged() override;

private:
    DESCRIBED;
    friend class Collider;
    friend class Solver;

    /// Joins or leaves the solver as needed; true when it did.
    bool UpdatePresence();
    void ReattachColliders();

    BodyType _type = BodyType::Dynamic;
    BodyConstraints _constraints = BodyConstraints::FreezeRotation;
    float _mass = 1.0f;
    float _damping = 0.0f;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    Vector2 _moveTarget;
    int _solverSlot = -1;
    bool _hasMoveTarget = false;
    bool _settingsChanged = false;
    bool _simulated = true;
    bool _fullKinematicContacts = false;
    bool _isRunning = false;
    std::vector<Handle<Collider>> _foundColliders;  ///< Empty; kept for its room.
};

}
