/*
 * Keeps one shared device and makes the desktop one on demand. After a reset, or after installing
 * an empty reference, the next Current makes a new one.
 */
#include "platform/haptics/HapticDevice.h"

#include "engine/object/Statics.h"
#include "platform/haptics/DesktopHapticDevice.h"

namespace platform {

static engine::Ref<HapticDevice> installed;

ON_RESET {
    installed = {};
}

HapticDevice& HapticDevice::Current() {
    if (!installed) {
        installed = engine::New<DesktopHapticDevice>();
    }
    return *installed;
}

void HapticDevice::Install(engine::Ref<HapticDevice> device) {
    installed = std::move(device);
}

}
