#pragma once

#include "engine/object/Object.h"

#include <limits>

namespace game {

class Unit;

/// Heals a lab enemy that has been left alone: out of the hero's weapon reach and unhurt for the configuration's
/// delay, it regains a percent of its maximum health each second.
class VirusLabEnemyHealing final : public virtual Object {
public:
    float LastInHeroRangeTime = std::numeric_limits<float>::lowest();  ///< Battle time.

    void Update(Unit& unit, float lastDamagedTime, float deltaTime);
};

}
