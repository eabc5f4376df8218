/*
 * Finds the units in a circle by testing the battle's lists every few ticks, in place of the
 * collider's callbacks. Each scan compares the units it sees with those listed in the area and
 * queues the differences as entries and exits, which the area applies in the same update. The two
 * sorted vectors are shared by all areas, so one scan must finish before another starts.
 */
#include "battle/units/effects/AffectAreaManualScan.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/CollidersGeometryCache.h"
#include "engine/object/Statics.h"
#include "engine/physics/Colliders.h"

namespace game {

namespace {

uint32_t creationCounter = 0;

// Sorted, to be searched; they mean nothing outside a scan.
std::vector<const Unit*> insideBeforeScan;
std::vector<const Unit*> seenInScan;

bool Overlaps(const UnitTransform& unit, Vector2 center, float radius) {
    const CollidersGeometryCache& shape = unit.CollidersGeometry();
    const auto reaches = [&](Vector2 offset, float ownRadius) {
        return (unit.Position - center + offset).SqrMagnitude() <= (ownRadius + radius) * (ownRadius + radius);
    };
    // Touching counts: radii of 0.5 and 2 reach each other up to a distance of 2.5. The two hit
    // circles are tried only if the first circle misses.
    if (reaches(shape.ColliderOffsetWorld, shape.Radius)) {
        return true;
    }
    return shape.HitRadius > 0.0f &&
           (reaches(shape.HitOffsetB, shape.HitRadius) || reaches(shape.HitOffsetA, shape.HitRadius));
}

template <class Visit>
void ForEachCandidate(const Battle& battle, AreaLayerType layer, Visit visit) {
    const auto walk = [&](const auto& units) {
        for (size_t i = 0; i < units.size(); ++i) {
            visit(*units[i]);
        }
    };
    if (layer == AreaLayerType::Ally) {
        walk(battle.Heroes);
        walk(battle.Allies);
    } else {
        walk(layer == AreaLayerType::Enemy ? battle.Enemies : battle.Units);
    }
}

}

ON_RESET {
    creationCounter = 0;
}

AffectArea::ManualScanContext::ManualScanContext(AffectArea& area, CircleCollider& collider)
    : _area(area), _collider(collider) {
    collider.SetEnabled(false);
    // Spreads the first scans out: with an interval of 5, areas created one after another wait 0,
    // 1, 2, 3, 4 and again 0 ticks, so they do not all scan in the same tick.
    _nextScanTick = Battle::Active->Tick + static_cast<int>(creationCounter++ % Interval());
}

bool AffectArea::ManualScanContext::IsActive() const {
    return _area->Config.UseCircleManualScan && _collider;
}

bool AffectArea::ManualScanContext::ScanIfNeeded() {
    if (!Battle::Active || Battle::Active->Tick < _nextScanTick || !IsActive()) {
        return false;
    }
    _nextScanTick = Battle::Active->Tick + Interval();
    Run();
    return true;
}

void AffectArea::ManualScanContext::Dispose() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

int AffectArea::ManualScanContext::Interval() const {
    // At least 1, because the constructor takes a remainder by it.
    return std::max(1, _area->Config.ScanTickInterval);
}

void AffectArea::ManualScanContext::Run() {
    insideBeforeScan.clear();
    for (const UnitUse& use : _area->UnitsInArea) {
        insideBeforeScan.push_back(use.Get());
    }
    std::ranges::sort(insideBeforeScan);

    seenInScan.clear();
    // Only the X scale counts, without its sign, so a mirrored collider keeps a positive radius: 2
    // at a scale of -1.5 gives 3.
    const float radius = _collider->Radius() * std::abs(_collider->GetTransform().WorldScale().X);
    ForEachCandidate(*Battle::Active, _area->Config.TargetLayer, [&](Unit& unit) { AddCandidate(unit, radius); });
    std::ranges::sort(seenInScan);

    // Dead units are not seen, so they are queued to leave as well. A use that yields null is
    // queued too, and ApplyExits skips it.
    for (const UnitUse& use : _area->UnitsInArea) {
        if (!std::ranges::binary_search(seenInScan, use.Get())) {
            _area->_toRemove.push_back(use);
        }
    }
}

void AffectArea::ManualScanContext::AddCandidate(Unit& unit, float radius) {
    // A dead hero stays in the battle's list of heroes, and would enter anew with every scan.
    if (!unit.Transform || unit.Health->IsDead || !Overlaps(*unit.Transform, _area->Position.XY(), radius)) {
        return;
    }
    // Noted before the condition is asked, so a unit inside that stops meeting it stays until it
    // leaves the circle.
    seenInScan.push_back(&unit);
    if (!std::ranges::binary_search(insideBeforeScan, &unit) && _area->CanApply(unit)) {
        _area->_toAdd.emplace_back(unit);
    }
}

}
