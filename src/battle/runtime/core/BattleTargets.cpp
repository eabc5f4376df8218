/*
 * Decides whether a chased unit still counts as a target. `Update` ends a target on expiry, death
 * or a new use of the pooled unit. Invisibility also ends a locked target, but only makes the
 * plain one invalid until the unit shows again.
 */
#include "battle/runtime/core/BattleTargets.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"

namespace game {

bool TargetUnitUse::IsSameUse(const Handle<Unit>& unit) {
    if (_seen != unit) {
        _seen = unit;
        _useCount = unit ? unit->UseCount : 0;
    }
    return unit && unit->UseCount == _useCount;
}

bool UnitBattleTarget::Update() {
    _valid = false;
    if (TimeEnd < Battle::Active->Time || !_use.IsSameUse(Unit) || Unit->Health->IsDead) {
        return false;
    }
    // While the unit is invisible, `_position` keeps the last place it was seen.
    if (!Unit->IsInvisibleForTarget) {
        _valid = true;
        _position = Unit->Transform->Position;
    }
    return true;
}

bool LockedUnitBattleTarget::Valid() const {
    return Unit && !Unit->Health->IsDead && !Unit->IsInvisibleForTarget;
}

bool LockedUnitBattleTarget::Update() {
    if (!Valid() || !_use.IsSameUse(Unit) || TimeEnd <= Battle::Active->Time) {
        return false;
    }
    const float sqrToHero = (Position() - Battle::Active->Hero->Transform->Position).SqrMagnitude();
    // A radius of 0 never ends the lock; at 4, a unit 1.5 from the hero gives 2.25 and ends it.
    return sqrToHero >= HeroRadiusSqr;
}

Vector2 LockedUnitBattleTarget::Position() const {
    return Unit->Transform->Position;
}

}
