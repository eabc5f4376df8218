#pragma once

#include "engine/object/Object.h"

namespace game {

class StatusEffectConfig;

/// What the towers of the tower-defence event share: the status effects of freezing and burning, and the radii at
/// which a tower switches its look by its distance to the hero.
class TurrholdTowersConfig final : public virtual Object {
public:
    Ref<StatusEffectConfig> FreezEffect;
    Ref<StatusEffectConfig> BurnEffect;
    float LodRadius = 5.0f;       ///< World units.
    float LodRadiusDelta = 1.0f;  ///< World units of hysteresis around LodRadius.
};

}
