/*
 * Remembers until what battle time each unit is blocked, with the latest Add or AddWithCooldown
 * replacing any earlier entry.
 */
#include "battle/units/projectiles/HittedUnits.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/Unit.h"

namespace game {

bool HittedUnits::Contains(Unit& unit) const {
    const float* until = _blockedUntil.Find(Handle(unit));
    if (!until) {
        return false;
    }
    // A 0.5 second cooldown set at time 10 blocks until just before 10.5. Without an active
    // battle, every recorded unit counts as blocked.
    return *until == Forever || !Battle::Active || Battle::Active->Time < *until;
}

void HittedUnits::Add(Unit& unit) {
    _blockedUntil[unit] = Forever;
}

void HittedUnits::AddWithCooldown(Unit& unit, float seconds) {
    _blockedUntil[unit] = Battle::Active->Time + seconds;
}

void HittedUnits::Remove(Unit& unit) {
    _blockedUntil.Remove(Handle(unit));
}

void HittedUnits::Clear() {
    _blockedUntil.clear();
}

}
