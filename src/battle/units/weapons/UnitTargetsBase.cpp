/*
 * Keeps the units inside a weapon's range circle and picks the best of them as targets. Bind or
 * InitTargets connects the trigger first; from then on TriggerEnter and TriggerExit maintain the
 * list, and FillTargets reads it. Two flags put off the costly work until a choice is asked for:
 * one for the order of the whole list, one for the single choice, which is kept at the front. Ray
 * casts then rule out units behind walls.
 */
#include "battle/units/weapons/UnitTargetsBase.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/PassableWall.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr size_t MaxWallHits = 10;

// Visibility outweighs distance, since false sorts before true: a visible unit at distance 9 comes
// before an invisible one at 2.
bool IsNearer(const Handle<Unit>& a, const Handle<Unit>& b) {
    return std::tie(a->IsInvisibleForTarget, a->DistanceToTarget) <
           std::tie(b->IsInvisibleForTarget, b->DistanceToTarget);
}

bool IsWall(const CastHit& hit) {
    return !hit.Collider->IsTrigger() && !hit.Collider->GetComponentInParent<PassableWall>();
}

IWeaponFindTarget::Target TargetOf(Unit& unit) {
    return {.Unit = unit, .Point = unit.Transform->TargetPosition};
}

}

DESCRIBE(UnitTargetsBase) {
    FIELD(Filter).Optional();
    FIELD(AimThroughWalls);
}

void UnitTargetsBase::Bind(IProjectileWeapon& weapon, FloatValue& range, std::string name, Transform& parent) {
    Weapon = weapon;
    const Handle<SceneObject> node = SceneObject::Create(std::move(name), parent);
    node->SetLayer(Battle::Config->Layers.EnemyTrigger);
    const Handle<CircleCollider> circle = node->AddComponent<CircleCollider>();
    circle->SetIsTrigger(true);
    circle->SetRadius(range.Value());
    // The event covers later changes, so the current radius is set by hand just before.
    range.OnChanged.Add(circle, &CircleCollider::SetRadius);

    const Handle<CirlceUnitsTrigger> trigger = node->AddComponent<CirlceUnitsTrigger>();
    trigger->Collider = circle;
    InitTargets(*trigger);
}

void UnitTargetsBase::InitTargets(CirlceUnitsTrigger& trigger) {
    // Emptied before the handler is connected, so the list holds only units reported by this
    // trigger.
    Targets.clear();
    UnitsTrigger = trigger;
    trigger.SetTriggerHandler(this);
}

Vector2 UnitTargetsBase::OwnerPosition() const {
    const Handle<Unit> owner = Weapon->GetUnit();
    if (owner && owner->Transform) {
        return owner->Transform->Position;
    }
    return UnitsTrigger ? UnitsTrigger->GetTransform().Position2D() : Vector2::Zero;
}

void UnitTargetsBase::TriggerEnter(Unit& unit) {
    // The duplicate check keeps a unit from filling two places in a result for several targets.
    if ((Filter && !Filter->IsMet(unit)) || CollectionExtensions::Contains(Targets, &unit)) {
        return;
    }
    Targets.push_back(unit);
    _isDirty = true;
    _isDirtyTarget = true;
}

void UnitTargetsBase::TriggerExit(Unit* unit) {
    // Without a unit this drops those that ended with their battle.
    const auto isLeaving = [unit](const Handle<Unit>& target) { return target.Get() == unit; };
    // The front is the current single choice, so only its loss calls for a new one. Removing
    // others leaves the order as it was, which is why _isDirty stays untouched.
    if (!Targets.empty() && isLeaving(Targets.front())) {
        _isDirtyTarget = true;
    }
    std::erase_if(Targets, isLeaving);
}

void UnitTargetsBase::FillTargets(Vector2 from, std::vector<Target>& result, int maxCount) {
    result.clear();
    if (maxCount <= 0 || Targets.empty()) {
        return;
    }
    if (maxCount == 1) {
        FillSingleTarget(from, result);
        return;
    }
    SortTargets();
    for (const Handle<Unit>& unit : Targets) {
        if (std::ssize(result) == maxCount) {
            break;
        }
        // Hidden units don't use up the count: with a maximum of 2 and the second of three units
        // behind a wall, the first and third are taken. Rays are cast only until the result is
        // full.
        if (!IsHidden(*unit, from)) {
            result.push_back(TargetOf(*unit));
        }
    }
}

void UnitTargetsBase::SortTargets() {
    if (std::exchange(_isDirty, false)) {
        const auto scope = Prof::Start(ProfMarkersWeapon::SortTargets);
        std::ranges::sort(Targets, IsNearer);
        // The nearest unit is now in front, which settles the single choice too.
        _isDirtyTarget = false;
    }
}

void UnitTargetsBase::FillSingleTarget(Vector2 from, std::vector<Target>& result) {
    // Invisibility can change without any trigger event, so the front is checked at each call. The
    // front exists because FillTargets has returned already for an empty list.
    if (std::exchange(_isDirtyTarget, false) || Targets.front()->IsInvisibleForTarget) {
        ChooseSingleTarget(from);
    }
    // If the front is still invisible after the choice, every unit is, and the result stays empty.
    if (!Targets.front()->IsInvisibleForTarget) {
        result.push_back(TargetOf(*Targets.front()));
    }
}

void UnitTargetsBase::ChooseSingleTarget(Vector2 from) {
    // Sorts only as far as the first unit in sight. If there is none, the nearest ends up in front.
    for (auto place = Targets.begin(); place != Targets.end(); ++place) {
        std::iter_swap(place, std::min_element(place, Targets.end(), IsNearer));
        if (!IsHidden(**place, from)) {
            // With distances 5, 2, 8 and the unit at 2 behind a wall, the first pass gives 2, 5,
            // 8, the second finds 5 in sight, and this swap leaves 5, 2, 8.
            std::iter_swap(Targets.begin(), place);
            return;
        }
    }
}

bool UnitTargetsBase::IsHidden(const Unit& unit, Vector2 from) {
    const bool ignoresWalls = AimThroughWalls || (Battle::Active && Battle::Active->SkipWeaponWallCheck);
    // Ignoring walls doesn't reveal invisible units, and testing invisibility first saves the ray
    // cast.
    return unit.IsInvisibleForTarget || (!ignoresWalls && HasWall(unit, from));
}

bool UnitTargetsBase::HasWall(const Unit& unit, Vector2 from) {
    const auto scope = Prof::Start(ProfMarkersWeapon::HasWall);
    const Vector2 way = unit.Transform->Position - from;
    // The ray ends at the unit, so walls beyond it don't count.
    Physics::Raycast(from, way, way.Magnitude(), LayerMask::Only(Battle::Config->Layers.Environment), _hitResults);
    // The minimum lets the resize only shrink the list: 4 hits stay 4, while 14 become 10.
    _hitResults.resize(std::min(_hitResults.size(), MaxWallHits));
    return std::ranges::any_of(_hitResults, IsWall);
}

}
