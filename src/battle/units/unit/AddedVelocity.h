#pragma once

#include "core/pools/PooledMemory.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// What pushes a unit. The number is the priority.
enum class AddedVelocityType { None, Knockback, Charge, Freeze, BlackHole };

/// A velocity forced on a unit for a while. Whoever added it keeps it, to remove it later.
class AddedVelocity final : public virtual Object, public PooledMemory<AddedVelocity> {
public:
    Vector2 Value;  ///< Units a second.
    AddedVelocityType Type = AddedVelocityType::None;
    bool UseTime = false;  ///< It expires by itself.
    float Time = 0.0f;     ///< Seconds left.
    bool IgnoreMainVelocity = false;
    bool ResetPreviousVelocities = false;  ///< Discards what the entries of lower priority contributed.
    bool ApplySpeedMultiplier = false;
    bool IsInfiniteMass = false;  ///< Other bodies cannot push the unit meanwhile.
};

}
