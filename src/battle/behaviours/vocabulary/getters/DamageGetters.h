#pragma once

#include "battle/behaviours/vocabulary/getters/DamageValueWithEnemyScaleConfig.h"
#include "battle/units/UnitConfigRef.h"
#include "core/values/IValueGetter.h"

namespace game {

class EnemyConfig;
class WeaponConfig;

namespace ValueGetters {

/// The damage of a kind of enemy, scaled as of now.
class EnemyDamage final : public IValueGetter {
public:
    EnemyConfigRef Config;          ///< By name, so an enemy may name itself.
    Ref<EnemyConfig> ConfigDirect;  ///< Optional. It comes before Config.

    float Get() override;
    bool IsValid() const;
    void CheckContent() const;
};

/// A shared damage number that follows the enemies' scale.
class FromConfigWithEnemyScale final : public IValueGetter {
public:
    Ref<DamageValueWithEnemyScaleConfig> Config;

    float Get() override;
};

/// A share of a weapon's damage, without bonus stats.
class WeaponDamage final : public IValueGetter {
public:
    Ref<WeaponConfig> Config;
    float Percent = 100.0f;

    float Get() override;
};

}

}
