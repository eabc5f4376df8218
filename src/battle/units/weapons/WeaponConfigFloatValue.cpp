/*
 * Reads numbers off the weapon config in WeaponContext, so that content can use them as values.
 * The shared Get deals with an empty context, and each GetImpl can then rely on having a config.
 */
#include "battle/units/weapons/WeaponConfigFloatValue.h"

#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/weapons/DirectProjectileWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/Multishot.h"
#include "battle/units/weapons/NearestEnemyMultishot.h"
#include "battle/units/weapons/WeaponContext.h"
#include "engine/reflect/Describe.h"

namespace game {

float WeaponConfigFloatValue::Get() {
    return WeaponContext::WeaponConfig ? GetImpl(*WeaponContext::WeaponConfig) : 0.0f;
}

DESCRIBE(WeaponDamage, IFloatValue) {}

float WeaponDamage::GetImpl(const WeaponConfig& config) const {
    return config.GetDamage();
}

DESCRIBE(WeaponRange, IFloatValue) {}

float WeaponRange::GetImpl(const WeaponConfig& config) const {
    return config.GetRange();
}

DESCRIBE(WeaponConfigHitCount, IFloatValue) {}

// A direct projectile weapon keeps the count in its projectile config, a melee weapon in its own.
// Any other kind counts as 1.
float WeaponConfigHitCount::GetImpl(const WeaponConfig& config) const {
    if (const auto* direct = Cast<DirectProjectileWeaponConfig>(&config)) {
        return static_cast<float>(direct->Config->HitCount);
    }
    const auto* melee = Cast<MeleeWeaponConfig>(&config);
    return melee ? static_cast<float>(melee->HitCount) : 1.0f;
}

DESCRIBE(WeaponConfigMultishotCount, IFloatValue) {}

float WeaponConfigMultishotCount::GetImpl(const WeaponConfig& config) const {
    const auto* direct = Cast<DirectProjectileWeaponConfig>(&config);
    if (!direct) {
        return 0.0f;
    }
    // Either kind of fan may be the finder, so both are tried. A direct weapon with another finder
    // gives 0, not 1, just like a weapon of another kind.
    if (const auto aimedFan = Cast<NearestEnemyMultishot>(direct->FindTarget)) {
        return static_cast<float>(aimedFan->ProjectilesCount);
    }
    const auto fan = Cast<Multishot>(direct->FindTarget);
    return fan ? static_cast<float>(fan->ProjectilesCount) : 0.0f;
}

}
