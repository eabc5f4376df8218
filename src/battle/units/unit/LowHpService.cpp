/*
 * Follows the health of tracked units through their events and publishes the lowest ratio after
 * each update. A unit's OnDestroy ends its tracking.
 */
#include "battle/units/unit/LowHpService.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"

#include <algorithm>

namespace game {

void LowHpService::TrackUnit(Unit& unit) {
    const Handle<Unit> tracked = unit;
    // Tracking a unit twice must not subscribe twice; it only refreshes the ratio.
    if (!_subscriptionsMap.Contains(tracked)) {
        const Handle<LowHpService> service = this;
        _subscriptionsMap[tracked] =
            unit.Health->OnHealthChanged.Add(this, [service, tracked] { service->UpdateUnitHp(*tracked); });
        unit.OnDestroy.Add(this, [service, tracked] { service->StopTrackUnit(*tracked); });
    }
    UpdateUnitHp(unit);
}

void LowHpService::UpdateUnitHp(Unit& unit) {
    const float maxHealth = unit.Health->MaxHealth();
    // Health below 0 counts as 0, and a unit without maximum health counts as full, so it never
    // lowers the result.
    _unitHpPercents[unit] = maxHealth > 0.0f ? std::max(unit.Health->Health, 0.0f) / maxHealth : 1.0f;

    // Starts afresh each time, since healing can raise the minimum.
    LowHpPercent = 1.0f;
    for (const auto& [tracked, ratio] : _unitHpPercents) {
        LowHpPercent = std::min(LowHpPercent, ratio);
    }
    OnLowHpChanged(LowHpPercent);
}

void LowHpService::StopTrackUnit(Unit& unit) {
    if (const Subscription* subscription = _subscriptionsMap.Find(&unit)) {
        unit.Health->OnHealthChanged.Remove(*subscription);
    }
    _subscriptionsMap.Remove(&unit);
    _unitHpPercents.Remove(&unit);
}

}
