#pragma once

#include "battle/units/unit/MonoUnitsTrigger.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {
class CircleCollider;
}

namespace game {

class CirlceUnitsTrigger;
class IProjectileWeapon;
class Unit;
class VirusLabFindTargetNearest;

/// One targeting for all the hero's weapons: a circle trigger on the hero gathers the enemies in weapon range, and once
/// a battle step every registered weapon gets a target, nearest first, spread over different enemies where it can,
/// and kept while it lives, stays in range and stays visible. The trigger exists while any weapon is registered; it
/// reaches as far as the longest weapon until SetRadius gives it the hero's attack range.
class VirusLabWeaponTargets final : public MonoUnitsTrigger::IHandler {
public:
    std::vector<Handle<VirusLabFindTargetNearest>> Finders;  ///< In registration order.
    std::vector<Handle<Unit>> Assigned;                      ///< The target of each finder, or none.
    std::vector<Handle<Unit>> Targets;                       ///< Enemies inside the trigger, in order of entry.
    std::vector<Handle<Unit>> Candidates;                    ///< Scratch: living targets, nearest first.
    Handle<CirlceUnitsTrigger> Trigger;
    Handle<engine::CircleCollider> Collider;
    Vector2 OwnerPosition;
    std::int32_t LastTick = -1;  ///< Battle step of the last refresh; -1 forces one.

    void Register(VirusLabFindTargetNearest& finder, IProjectileWeapon& weapon);
    void Unregister(VirusLabFindTargetNearest& finder);
    Handle<Unit> GetTarget(VirusLabFindTargetNearest& finder);
    bool HasTarget();
    /// The unit is inside the trigger: within the hero's weapon reach.
    bool IsTargetCandidate(const Unit& unit) const;
    void SetRadius(float radius);
    /// Before SetRadius: the trigger reaches at least this far, the range of a weapon that registered.
    void ReachAtLeast(float range);
    float Radius() const { return _radius; }

    void TriggerEnter(Unit& unit) override;
    void TriggerExit(Unit* unit) override;

private:
    float _radius = 0.0f;

    int IndexOf(const VirusLabFindTargetNearest& finder) const;
    void CreateTrigger(IProjectileWeapon& weapon);
    void DestroyTrigger();
    void Refresh();
    void BuildCandidates();
    /// Nearer to OwnerPosition first; a missing unit counts as the farthest.
    bool ByDistance(const Handle<Unit>& a, const Handle<Unit>& b) const;
    float SquaredDistance(const Handle<Unit>& unit) const;
    void DropInvalidTargets();
    void AssignFreeWeapons();
    void ReassignDuplicates();
    bool IsHeld(const Unit& unit) const;
    bool IsHeldBefore(const Unit& unit, size_t slot) const;
    int HolderCount(const Unit& unit) const;
    bool IsCandidate(const Unit& unit) const;
};

}
