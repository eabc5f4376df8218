#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

/// The stat that one level of a tower improves.
enum class TurrholdUpgradeType : std::int32_t {
    Damage = 0,
    Range = 1,
    Firerate = 2,
    FreezDuration = 3,
    BurnDuration = 4
};

/// What buying one tower level changes, for the build-point screens.
struct TurrholdUpgradeInfo {
    TurrholdUpgradeType Type = TurrholdUpgradeType::Damage;
    float Delta = 0.0f;         ///< The change the upgrade brings.
    float CurrentValue = 0.0f;  ///< The value before it.
};

}
