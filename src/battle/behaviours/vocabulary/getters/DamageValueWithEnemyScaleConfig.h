#pragma once

#include "engine/reflect/Asset.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A damage number that many configurations share, and that grows as regular enemies do.
class DamageValueWithEnemyScaleConfig final : public Asset {
public:
    float Damage = 0.0f;

    float GetDamage() const;
};

}
