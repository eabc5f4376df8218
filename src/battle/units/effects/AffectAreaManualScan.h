#pragma once

#include "battle/units/effects/AffectArea.h"

namespace engine {

class CircleCollider;

}

namespace game {

/// Finds the units in a round area by testing the battle's lists every few ticks, in place of the trigger's reports.
/// All scans share their scratch lists, so one must not run inside another.
class AffectArea::ManualScanContext final : public virtual Object {
public:
    /// Disables the collider until Dispose. Areas that are made one after another scan on different ticks.
    ManualScanContext(AffectArea& area, CircleCollider& collider);

    bool IsActive() const;
    /// Queues the entries and exits. False when no scan was due.
    bool ScanIfNeeded();
    void Dispose();

private:
    int Interval() const;
    void Run();
    void AddCandidate(Unit& unit, float radius);

    Handle<AffectArea> _area;
    Handle<CircleCollider> _collider;
    int _nextScanTick = 0;
};

}
