#pragma once

#include "engine/object/Ref.h"

#include <span>

namespace platform {

/// One buzz of a haptic pattern. Times are seconds from the start of the pattern.
struct HapticPulse {
    float Start = 0.0f;
    float Duration = 0.0f;
    float Strength = 1.0f;  ///< From 0 to 1.
};

/// The phone's vibration motor.
class HapticDevice : public virtual engine::Object {
public:
    /// Replaces the pattern that is playing, if any.
    virtual void Play(std::span<const HapticPulse> pattern) = 0;

    /// The installed device; a DesktopHapticDevice until another is installed.
    static HapticDevice& Current();
    static void Install(engine::Ref<HapticDevice> device);
};

}
