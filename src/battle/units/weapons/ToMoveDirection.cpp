/*
 * Aims a weapon along its owner's movement instead of at a unit. A configured object acts as a
 * template: Create copies it for one weapon, and GetTargets turns the remembered heading into
 * points around the attack point.
 */
#include "battle/units/weapons/ToMoveDirection.h"

#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/FloatValue.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ToMoveDirection, IWeaponFindTargetCreatorRanged) {
    FIELD(ProjectilesCount);
    FIELD(SpreadAngle);
}

Ref<IWeaponFindTarget> ToMoveDirection::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<ToMoveDirection>(*this);
    finder->Weapon = weapon;
    finder->Range = range;
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& ToMoveDirection::GetTargets(bool) {
    const Handle<Unit> owner = Weapon->GetUnit();
    const Vector2 direction = owner && owner->Move ? owner->Move->MoveDirection() : Vector2::Zero;
    // A standing owner gives a near-zero direction, so the last heading stays in use, or
    // Vector2::Right before the first move.
    if (!direction.IsNear(Vector2::Zero)) {
        LastDirection = direction;
    }

    _result.clear();
    Vector2 attackPoint;
    if (!Weapon->TryGetAttackPoint(attackPoint)) {
        return _result;
    }
    for (int i = 0; i < ProjectilesCount; ++i) {
        // Drawn anew for each projectile: a SpreadAngle of 30 gives angles between -15 and 15, not
        // evenly spaced.
        const float angle = Random::Range(-SpreadAngle / 2.0f, SpreadAngle / 2.0f);
        _result.push_back({.Point = attackPoint + LastDirection.Rotated(angle)});
    }
    return _result;
}

}
