/*
 * Takes damage numbers from enemy, weapon and shared configurations. The configurations work out
 * the damage at each Get, while the getters choose the source and, for weapons, take a percentage
 * of it.
 */
#include "battle/behaviours/vocabulary/getters/DamageGetters.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ValueGetters::EnemyDamage, IValueGetter) {
    FIELD(Config);
    FIELD(ConfigDirect).Optional();
}

float ValueGetters::EnemyDamage::Get() {
    // Config is resolved only when there is no direct reference.
    return (ConfigDirect ? ConfigDirect : Config.Get())->GetDamage({});
}

bool ValueGetters::EnemyDamage::IsValid() const {
    return Config || ConfigDirect;
}

void ValueGetters::EnemyDamage::CheckContent() const {
    // Get dereferences the source it picks, so content that sets neither is rejected here.
    if (!IsValid()) {
        Throw("EnemyDamage needs Config or ConfigDirect");
    }
}

DESCRIBE(ValueGetters::FromConfigWithEnemyScale, IValueGetter) {
    FIELD(Config);
}

float ValueGetters::FromConfigWithEnemyScale::Get() {
    return Config->GetDamage();
}

DESCRIBE(ValueGetters::WeaponDamage, IValueGetter) {
    FIELD(Config);
    FIELD(Percent);
}

float ValueGetters::WeaponDamage::Get() {
    // A damage of 40 at 150 percent gives 60.
    return Config->GetDamage() * Percent / 100.0f;
}

}
