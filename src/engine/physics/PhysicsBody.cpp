/*
 * Holds a body's settings and motion, and decides when it belongs to the solver. The setters only
 * store values and raise _settingsChanged. Enabling, disabling and the simulated flag go through
 * UpdatePresence, and ReattachColliders follows, so that the colliders are attached anew once the
 * body's presence is settled.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {

DESCRIBE_ENUM(BodyType, Dynamic, Kinematic, Static);
DESCRIBE_ENUM(BodyConstraints, None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation, FreezeAll);

DESCRIBE(PhysicsBody, Component) {
    FIELD(_type);
    FIELD(_mass);
    FIELD(_constraints);
    FIELD(_damping);
    FIELD(_simulated);
    FIELD(_fullKinematicContacts);
}

// A setting written again with its value leaves the simulation alone: a unit's move restates its mass every step.
void PhysicsBody::SetType(BodyType type) {
    _settingsChanged = _settingsChanged || type != _type;
    _type = type;
}

void PhysicsBody::SetMass(float mass) {
    _settingsChanged = _settingsChanged || mass != _mass;
    _mass = mass;
}

void PhysicsBody::SetConstraints(BodyConstraints constraints) {
    _settingsChanged = _settingsChanged || constraints != _constraints;
    _constraints = constraints;
}

void PhysicsBody::SetDamping(float damping) {
    _settingsChanged = _settingsChanged || damping != _damping;
    _damping = damping;
}

void PhysicsBody::SetSimulated(bool simulated) {
    _simulated = simulated;
    // On a disabled body only the flag is stored; WhenEnabled acts on it later.
    if (UpdatePresence()) {
        ReattachColliders();
    }
}

Vector2 PhysicsBody::Position() const {
    return GetTransform().Position2D();
}

void PhysicsBody::SetPosition(Vector2 position) {
    // A target left from MovePosition would otherwise pull the body away from here in the next
    // step.
    _hasMoveTarget = false;
    GetTransform().SetPosition2D(position);
    GetTransform().SkipInterpolation();
}

void PhysicsBody::MovePosition(Vector2 position) {
    // Nothing moves yet. Of several calls before a step, the last one counts.
    _moveTarget = position;
    _hasMoveTarget = true;
}

void PhysicsBody::WhenFieldsChanged() {
    // The fields were written without the setters, so there is no old value to compare with and
    // the change is taken for granted.
    _settingsChanged = true;
    SetSimulated(_simulated);
}

void PhysicsBody::WhenEnabled() {
    _isRunning = true;
    UpdatePresence();
    // Runs whatever UpdatePresence returned, so also for a body that is enabled while not
    // simulated.
    ReattachColliders();
}

void PhysicsBody::WhenDisabled() {
    _isRunning = false;
    // Motion is dropped, so that the body starts at rest when it is enabled again. The settings
    // stay.
    _velocity = {};
    _angularVelocity = 0.0f;
    _hasMoveTarget = false;
    UpdatePresence();
    ReattachColliders();
}

void PhysicsBody::WhenComponentsChanged() {
    ReattachColliders();
}

bool PhysicsBody::UpdatePresence() {
    const bool belongs = _isRunning && _simulated;
    // A slot of 0 or more means that the body is in the solver, so repeated calls change nothing.
    if (belongs == (_solverSlot >= 0)) {
        return false;
    }
    if (belongs) {
        PhysicsWorld::Get().Solver.AddBody(*this);
    } else {
        PhysicsWorld::Get().Solver.RemoveBody(*this);
    }
    return true;
}

void PhysicsBody::ReattachColliders() {
    // A pooled body is switched on and off with each use; the list that it found last time lends its room. A
    // reattachment within this one finds the list taken and makes its own.
    std::vector<Handle<Collider>> colliders = std::move(_foundColliders);
    GetComponentsInChildren<Collider>(colliders, Inactive::Include);
    for (const Handle<Collider>& collider : colliders) {
        // Reattaching an earlier collider may have destroyed this one, so each handle is tested
        // only when its turn comes.
        if (collider) {
            collider->Reattach();
        }
    }
    colliders.clear();
    _foundColliders = std::move(colliders);
}

}
