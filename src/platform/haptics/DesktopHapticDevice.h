#pragma once

#include "platform/haptics/HapticDevice.h"

#include <vector>

namespace platform {

/// A desktop has no motor, so this one only remembers what it was asked to play.
class DesktopHapticDevice final : public HapticDevice {
public:
    int PlayCount = 0;
    std::vector<HapticPulse> LastPattern;

    void Play(std::span<const HapticPulse> pattern) override;
};

}
