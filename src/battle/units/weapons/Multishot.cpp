/*
 * Aims a weapon at a fan of bare points laid out by MultishotBase, as far away as the weapon's
 * range.
 */
#include "battle/units/weapons/Multishot.h"

#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Multishot, MultishotBase, IWeaponFindTargetCreatorRanged) {}

Ref<IWeaponFindTarget> Multishot::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<Multishot>(*this);
    finder->Weapon = weapon;
    finder->Range = range;
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& Multishot::GetTargets(bool) {
    _result.clear();
    if (Vector2 attackPoint; Weapon->TryGetAttackPoint(attackPoint)) {
        // No executor is at hand, so the context is null: a LastDamage direction would log an
        // error and come out random. A mere fallback attack point yields no targets at all.
        AppendTargets(_result, attackPoint, nullptr);
    }
    return _result;
}

float Multishot::GetRange() const {
    // The settings object has no Range until Create binds a copy.
    return Range ? Range->Value() : 0.0f;
}

}
