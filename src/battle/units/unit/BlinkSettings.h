#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/tween/Ease.h"

namespace game {

/// The flash of a unit that is hit. Times are seconds.
struct BlinkSettings {
    engine::Color Color;
    float BlinkTime = 0.0f;  ///< How long the full colour is held.
    float EaseInTime = 0.0f;
    float EaseOutTime = 0.0f;
    Ease EaseIn = Ease::InCubic;
    Ease EaseOut = Ease::OutCubic;

    float TotalTime() const { return BlinkTime + EaseInTime + EaseOutTime; }
};

}
