#pragma once

#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Asset;
}

namespace game {

class EvaluationContext;
class Unit;
class WeaponConfig;

/// One hit. The pipeline rewrites Value step by step in a copy of its own.
struct Damage {
    Handle<Unit> Dealer;  ///< May be none.
    Vector2 AttackPoint;  ///< Where the attack came from.
    float Value = 0.0f;
    game::DamageType DamageType = game::DamageType::None;
    float Crit = 0.0f;                     ///< A multiplier; above 1 the hit is critical.
    bool IgnoreDefence = false;            ///< Skips dodge, defence bonuses and defence.
    bool UseIgnoreDamageAfterHit = false;  ///< Respects and opens the receiver's ignore window.
    bool DontShowFXs = false;
    Vector2 Velocity;  ///< Pushes the corpse.
    Ref<EvaluationContext> Context;
    Ref<Asset> ConfigAsset;  ///< What dealt it, for the statistics.
    Ref<game::WeaponConfig> WeaponConfig;
    bool CritDisabled = false;  ///< It made no critical roll, and stays out of the hero's damage totals.
};

}
