/*
 * Multiplies the configured damage by the current enemy damage scale at each call, so the stored
 * number itself stays unscaled.
 */
#include "battle/behaviours/vocabulary/getters/DamageValueWithEnemyScaleConfig.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DamageValueWithEnemyScaleConfig, Asset) {
    FIELD(Damage);
}

float DamageValueWithEnemyScaleConfig::GetDamage() const {
    return Damage * Battle::Config->EnemyPower()->GetDamageScale(false);
}

}
