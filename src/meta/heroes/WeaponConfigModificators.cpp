#include "meta/heroes/WeaponConfigModificators.h"

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/behaviours/vocabulary/getters/ArithmeticGetters.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IWeaponConfigModificator) {}

DESCRIBE(MultiplyWeaponDamageModificator, IWeaponConfigModificator) {
    FIELD(Multiplier);
}

void MultiplyWeaponDamageModificator::ApplyTo(WeaponConfig& weapon) {
    if (!weapon.UseAdvancedDamage) {
        weapon.Damage *= Multiplier;
        return;
    }
    Ref<ValueGetters::Mult> product = New<ValueGetters::Mult>();
    product->Getters->push_back(weapon.DamageAdvanced);
    product->Getters->push_back(New<ValueGetters::Value>(Multiplier));
    weapon.DamageAdvanced = product;
}

}
