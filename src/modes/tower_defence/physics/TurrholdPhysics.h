#pragma once

#include "engine/reflect/TypeInfo.h"
#include "modes/tower_defence/physics/SpatialHash.h"

#include <unordered_map>
#include <vector>

namespace engine {
class PhysicsBody;
}

namespace game {

class TurrholdBase;
class Unit;

/// The light crowd physics of a tower-defence fight. Enemies are kinematic and do not collide with each other in the
/// engine's physics; once per fixed step, after the engine's step, this pushes overlapping enemies apart and kills
/// those that reach a base. Made anew at every fight start and used only while the fight runs.
class TurrholdPhysics final : public virtual Object {
public:
    /// A scaled collider radius below this counts as no collider.
    static constexpr float ZeroSize = 0.01f;

    SpatialHash<Ref<Unit>> Hash;
    std::vector<Ref<Unit>> QueryResults;    ///< Reused by every query.
    std::unordered_map<int, int> IndexMap;  ///< Unit Id to its index in this step's enemy list.
    float ColliderScale = 0.7f;             ///< Times a unit's ColliderSize gives its radius here.
    std::vector<Vector2> PushBuffer;        ///< One push per enemy; grows to twice the need.

    TurrholdPhysics(float cellSize, float colliderScale);

    /// Hands an enemy's body over: kinematic, full kinematic contacts, no solid collider.
    static void StripEnemy(Unit& unit);
    /// Switches off the bases' own contact triggers; CheckBaseCollisions stands in for them.
    static void DisableBaseTriggers(const std::vector<Handle<TurrholdBase>>& bases);
    static void EnableKinematicContacts(PhysicsBody& body);
    /// Moves the kinematic body by the unit's own speed, unless its movement is locked.
    static void MoveEnemy(Unit& unit, Vector2 direction, float deltaTime);

    /// Called in this order every fixed step of a fight, after the battle engine's physics.
    void Rebuild(const std::vector<Ref<Unit>>& enemies);
    void ResolveAvoidance(const std::vector<Ref<Unit>>& enemies, float pushStrength);
    void CheckBaseCollisions(const std::vector<Handle<TurrholdBase>>& bases);

    /// The radius of a unit in this physics.
    float RadiusOf(const Unit& unit) const;

private:
    void ResetPushes(const std::vector<Ref<Unit>>& enemies);
    void PushPairsOf(int index, const std::vector<Ref<Unit>>& enemies);
    void ApplyPushes(const std::vector<Ref<Unit>>& enemies, float pushStrength);
    /// False once the check must stop for this step.
    bool CheckBase(TurrholdBase& base);
};

}
