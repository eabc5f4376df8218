/*
 * Changes a weapon config in place, one kind of change for each modificator. Those that need a
 * certain kind of weapon find it by a dynamic cast and leave other weapons as they are, some with
 * an error in the log. The variable modificators work on the scope of the weapon's context and do
 * nothing without one. Order matters where several touch the same field or variable: a later set
 * replaces an earlier result.
 */
#include "meta/heroes/WeaponConfigModificators.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/behaviours/vocabulary/getters/ArithmeticGetters.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/weapons/DirectProjectileWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/values/FloatNodes.h"
#include "core/values/IValue.h"
#include "core/values/VariablesScope.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IWeaponConfigModificator) {}

DESCRIBE(MultiplyWeaponDamageModificator, IWeaponConfigModificator) {
    FIELD(Multiplier);
}

DESCRIBE(ChangeDirectProjectileModificator, IWeaponConfigModificator) {
    FIELD(Projectile).Optional();
}

DESCRIBE(ChangeFindTargetModificator, IWeaponConfigModificator) {
    FIELD(FindTarget).Optional();
}

DESCRIBE(ChangeWeaponViewModificator, IWeaponConfigModificator) {
    FIELD(View);
}

DESCRIBE(SetWeaponContextVariable, IWeaponConfigModificator) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(MultiplyWeaponContextVariable, IWeaponConfigModificator) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(SetProjectileSpeedModificator, IWeaponConfigModificator) {
    FIELD(Speed);
}

void MultiplyWeaponDamageModificator::ApplyTo(WeaponConfig& weapon) {
    // Damage is either a plain number or a tree of getters, and just the one in use is changed.
    if (!weapon.UseAdvancedDamage) {
        weapon.Damage *= Multiplier;
        return;
    }
    Ref<ValueGetters::Mult> product = New<ValueGetters::Mult>();
    // The old getter becomes a factor of the new product before the product replaces it, so
    // repeated use nests: multipliers 1.5 and 2 give three times the first damage, computed when
    // the getter is evaluated.
    product->Getters->push_back(weapon.DamageAdvanced);
    product->Getters->push_back(New<ValueGetters::Value>(Multiplier));
    weapon.DamageAdvanced = product;
}

void ChangeDirectProjectileModificator::ApplyTo(WeaponConfig& weapon) {
    auto* direct = dynamic_cast<DirectProjectileWeaponConfig*>(&weapon);
    if (!direct) {
        Log::Error("Only  DirectProjectileWeaponConfig support ChangeDirectProjectileModificator");
        return;
    }
    // The projectile is assigned even when it is empty, as the field is optional.
    direct->Projectile = Projectile;
}

void ChangeFindTargetModificator::ApplyTo(WeaponConfig& weapon) {
    auto* ranged = dynamic_cast<RangedWeaponConfig*>(&weapon);
    if (!ranged) {
        Log::Error("Only RangedWeaponConfig support ChangeFindTargetModificator");
        return;
    }
    ranged->FindTarget = FindTarget;
}

void SetProjectileSpeedModificator::ApplyTo(WeaponConfig& weapon) {
    auto* direct = dynamic_cast<DirectProjectileWeaponConfig*>(&weapon);
    // Other weapons, and those without a projectile config, are skipped with no error logged.
    if (direct && direct->Config) {
        // Speed is evaluated now, so the config receives a plain number that later changes of the
        // node's inputs do not alter.
        direct->Config->Speed = Evaluate(Speed);
    }
}

void ChangeWeaponViewModificator::ApplyTo(WeaponConfig& weapon) {
    if (auto* melee = dynamic_cast<MeleeWeaponConfig*>(&weapon)) {
        // A melee weapon needs the more specific view type. If the cast fails, the weapon keeps
        // its old view.
        const Handle<MeleeWeaponView> view = Cast<MeleeWeaponView>(View);
        if (!view) {
            Log::Error("Melee weapon requires melee weapon view");
            return;
        }
        melee->View = view;
        return;
    }
    // Ranged weapons take the view without a cast; a weapon that is neither melee nor ranged is
    // left alone.
    if (auto* ranged = dynamic_cast<RangedWeaponConfig*>(&weapon)) {
        ranged->View = View;
    }
}

void SetWeaponContextVariable::ApplyTo(WeaponConfig& weapon) {
    if (weapon.Context) {
        // The value node is handed over unevaluated, unlike in the multiplying modificator below.
        weapon.Context->Scope->SetValue(Name, Value);
    }
}

void MultiplyWeaponContextVariable::ApplyTo(WeaponConfig& weapon) {
    if (!weapon.Context) {
        return;
    }
    VariablesScope& scope = *weapon.Context->Scope;
    const Ref<IFloatValue> current = scope.GetValueAs<IFloatValue>(Name);
    // A variable with no float value counts as 0, so it must be set before it is multiplied. A
    // stored 2 with Value 1.5 becomes 3.
    const float product = (current ? Evaluate(current) : 0.0F) * Evaluate(Value);
    // The product is stored as a new constant, which replaces the variable's former node and so
    // ends its link to that node's inputs.
    scope.SetValue(Name, New<FloatConstant>(product));
}

}
