/*
 * Target choice works on two parallel lists: slot i of Assigned belongs to slot i of Finders, so
 * both must grow and shrink together. Trigger callbacks only edit Targets; nothing is chosen until
 * GetTarget or HasTarget calls Refresh, which does its work at most once per battle tick. A
 * refresh rebuilds the sorted candidates, drops targets that no longer qualify, fills empty slots
 * and then spreads weapons that share an enemy. These steps rely on each other's results, so their
 * order matters.
 */
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabFindTargetNearest.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

bool IsLiving(const Handle<Unit>& unit) {
    return unit && unit->Health && !unit->Health->IsDead;
}

}

// Registering the same finder twice has no effect, which keeps one slot per finder. ReachAtLeast
// needs the collider made here, so it does nothing before a successful registration.
void VirusLabWeaponTargets::Register(VirusLabFindTargetNearest& finder, IProjectileWeapon& weapon) {
    if (IndexOf(finder) >= 0) {
        return;
    }
    Finders.push_back(&finder);
    Assigned.emplace_back();
    // Forces a recalculation even if this tick was already refreshed; otherwise the new slot would
    // stay empty until the next tick.
    LastTick = -1;
    if (!Trigger) {
        CreateTrigger(weapon);
    }
}

// Until the hero's attack-range stat gives the radius, the trigger reaches as far as the longest registered weapon,
// so that a hero without that stat still aims at what its weapons can hit.
void VirusLabWeaponTargets::ReachAtLeast(float range) {
    if (_radius > 0.0f || !Collider) {
        return;
    }
    Collider->SetRadius(std::max(Collider->Radius(), range));
}

void VirusLabWeaponTargets::Unregister(VirusLabFindTargetNearest& finder) {
    const int index = IndexOf(finder);
    if (index < 0) {
        return;
    }
    // Both erases use the same index, so the later finders keep their own targets as they move
    // down one slot.
    Finders.erase(Finders.begin() + index);
    Assigned.erase(Assigned.begin() + index);
    LastTick = -1;
    if (Finders.empty() && Trigger) {
        DestroyTrigger();
    }
}

// Returns null for a finder that isn't registered, and also when no candidate suits it.
Handle<Unit> VirusLabWeaponTargets::GetTarget(VirusLabFindTargetNearest& finder) {
    Refresh();
    const int index = IndexOf(finder);
    return index < 0 ? nullptr : Assigned[static_cast<size_t>(index)];
}

bool VirusLabWeaponTargets::HasTarget() {
    Refresh();
    return std::any_of(Assigned.begin(), Assigned.end(), [](const Handle<Unit>& unit) { return bool(unit); });
}

bool VirusLabWeaponTargets::IsTargetCandidate(const Unit& unit) const {
    return std::any_of(Targets.begin(), Targets.end(), [&](const Handle<Unit>& target) { return target == &unit; });
}

void VirusLabWeaponTargets::SetRadius(float radius) {
    _radius = radius;
    if (Collider) {
        Collider->SetRadius(radius);
    }
}

void VirusLabWeaponTargets::TriggerEnter(Unit& unit) {
    if (!IsTargetCandidate(unit)) {
        Targets.push_back(&unit);
    }
}

// Without a unit to compare with, the exit removes every handle that no longer points to a live
// object.
void VirusLabWeaponTargets::TriggerExit(Unit* unit) {
    if (unit) {
        std::erase(Targets, Handle<Unit>(unit));
        return;
    }
    std::erase_if(Targets, [](const Handle<Unit>& target) { return !target; });
}

int VirusLabWeaponTargets::IndexOf(const VirusLabFindTargetNearest& finder) const {
    for (size_t i = 0; i < Finders.size(); ++i) {
        if (Finders[i] == &finder) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void VirusLabWeaponTargets::CreateTrigger(IProjectileWeapon& weapon) {
    const Handle<Unit> owner = weapon.GetUnit();
    // Leaves Trigger empty when the owner isn't ready, so the next new finder to register tries
    // again.
    if (!owner || !owner->Transform || !owner->Transform->Body || !Battle::Config) {
        return;
    }
    const Handle<SceneObject> node =
        SceneObject::Create("VirusLabWeaponTargets", owner->Transform->Body->GetTransform());
    node->GetTransform().SetLocalPosition(Vector3::Zero);
    node->SetLayer(Battle::Config->Layers.EnemyTrigger);
    Collider = node->AddComponent<CircleCollider>();
    Collider->SetIsTrigger(true);
    Trigger = node->AddComponent<CirlceUnitsTrigger>();
    Trigger->Collider = Collider;
    Trigger->SetTriggerHandler(this);
}

void VirusLabWeaponTargets::DestroyTrigger() {
    engine::Destroy(Trigger->GetSceneObject());
    Trigger = nullptr;
    Collider = nullptr;
    // With the trigger gone no exit would be reported for these units, so they can't be kept.
    Targets.clear();
}

void VirusLabWeaponTargets::Refresh() {
    if (Finders.empty() || !Battle::Active || LastTick == Battle::Active->Tick) {
        return;
    }
    LastTick = Battle::Active->Tick;
    // Distances for all weapons are measured from the first finder's owner position, not from each
    // weapon.
    OwnerPosition = Finders.front() ? Finders.front()->OwnerPosition() : Vector2::Zero;
    BuildCandidates();
    DropInvalidTargets();
    AssignFreeWeapons();
    ReassignDuplicates();
}

void VirusLabWeaponTargets::BuildCandidates() {
    Candidates.clear();
    // Walks backwards so that erasing an entry doesn't shift the ones still to be visited. Dead
    // units leave Targets here without waiting for a trigger exit.
    for (size_t i = Targets.size(); i-- > 0;) {
        if (!IsLiving(Targets[i])) {
            Targets.erase(Targets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Candidates.push_back(Targets[i]);
    }
    std::sort(Candidates.begin(), Candidates.end(),
              [this](const Handle<Unit>& a, const Handle<Unit>& b) { return ByDistance(a, b); });
}

bool VirusLabWeaponTargets::ByDistance(const Handle<Unit>& a, const Handle<Unit>& b) const {
    return SquaredDistance(a) < SquaredDistance(b);
}

// The square root is skipped because squares sort the same way: an offset of (3, 4) gives 25 and
// ranks before (0, 6) with 36.
float VirusLabWeaponTargets::SquaredDistance(const Handle<Unit>& unit) const {
    if (!unit || !unit->Transform) {
        return std::numeric_limits<float>::max();
    }
    return (unit->Transform->Position - OwnerPosition).SqrMagnitude();
}

void VirusLabWeaponTargets::DropInvalidTargets() {
    for (size_t i = 0; i < Assigned.size(); ++i) {
        Handle<Unit>& target = Assigned[i];
        if (!target) {
            continue;
        }
        // Candidates must already be rebuilt for this tick, since a unit missing from it loses its
        // weapons here.
        if (!IsCandidate(*target) || !Finders[i] || !Finders[i]->CanTarget(*target)) {
            target = nullptr;
        }
    }
}

void VirusLabWeaponTargets::AssignFreeWeapons() {
    for (size_t i = 0; i < Assigned.size(); ++i) {
        if (Assigned[i] || !Finders[i]) {
            continue;
        }
        // Remembers the nearest enemy this weapon can target that is already held, as a fallback.
        // With candidates A and B and three free weapons able to target both, the first takes A,
        // the second B, and the third shares A.
        Handle<Unit> shared;
        for (const Handle<Unit>& candidate : Candidates) {
            if (!Finders[i]->CanTarget(*candidate)) {
                continue;
            }
            if (!IsHeld(*candidate)) {
                Assigned[i] = candidate;
                break;
            }
            if (!shared) {
                shared = candidate;
            }
        }
        if (!Assigned[i]) {
            Assigned[i] = shared;
        }
    }
}

// The first weapon on a target keeps it; only the later ones that share it look for an enemy nobody aims at, so that
// a weapon never leaves a valid target for a newcomer.
void VirusLabWeaponTargets::ReassignDuplicates() {
    for (size_t i = 0; i < Assigned.size(); ++i) {
        // Looks only at earlier slots, so the first holder never counts as a duplicate. If slots 0
        // and 1 both hold A and B becomes available, slot 0 stays on A and slot 1 moves to B; with
        // no free enemy, slot 1 keeps A.
        if (!Assigned[i] || !Finders[i] || !IsHeldBefore(*Assigned[i], i)) {
            continue;
        }
        for (const Handle<Unit>& candidate : Candidates) {
            if (!IsHeld(*candidate) && Finders[i]->CanTarget(*candidate)) {
                Assigned[i] = candidate;
                break;
            }
        }
    }
}

bool VirusLabWeaponTargets::IsHeldBefore(const Unit& unit, size_t slot) const {
    return std::any_of(Assigned.begin(), Assigned.begin() + static_cast<std::ptrdiff_t>(slot),
                       [&](const Handle<Unit>& held) { return held == &unit; });
}

bool VirusLabWeaponTargets::IsHeld(const Unit& unit) const {
    return HolderCount(unit) > 0;
}

int VirusLabWeaponTargets::HolderCount(const Unit& unit) const {
    return static_cast<int>(
        std::count_if(Assigned.begin(), Assigned.end(), [&](const Handle<Unit>& held) { return held == &unit; }));
}

bool VirusLabWeaponTargets::IsCandidate(const Unit& unit) const {
    return std::any_of(Candidates.begin(), Candidates.end(),
                       [&](const Handle<Unit>& candidate) { return candidate == &unit; });
}

}
