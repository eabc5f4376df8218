/*
 * Counts the calls and copies the pulses, since a span owns nothing.
 */
#include "platform/haptics/DesktopHapticDevice.h"

namespace platform {

void DesktopHapticDevice::Play(std::span<const HapticPulse> pattern) {
    ++PlayCount;
    LastPattern.assign(pattern.begin(), pattern.end());
}

}
