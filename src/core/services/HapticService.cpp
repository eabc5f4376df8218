/*
 * Plays a pulse pattern for each haptic type and keeps the player's switch, cached in memory from
 * the preferences. Playing asks the cache first; a reset empties it, so the next question reads
 * the preferences again.
 */
#include "core/services/HapticService.h"

#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "platform/haptics/HapticDevice.h"

#include <optional>

namespace game {

DESCRIBE_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
              SoftImpact, None);

namespace {

using platform::HapticPulse;

std::optional<bool> IsEnabledInternal;

/// In the order of HapticTypes.
const std::vector<HapticPulse> Patterns[] = {
    {{0.0f, 0.02f, 0.45f}},
    {{0.0f, 0.04f, 0.4f}, {0.12f, 0.08f, 0.9f}},
    {{0.0f, 0.1f, 0.9f}, {0.2f, 0.05f, 0.5f}},
    {{0.0f, 0.06f, 0.6f}, {0.12f, 0.06f, 0.6f}, {0.24f, 0.14f, 1.0f}},
    {{0.0f, 0.03f, 0.25f}},
    {{0.0f, 0.06f, 0.55f}},
    {{0.0f, 0.12f, 1.0f}},
    {{0.0f, 0.03f, 1.0f}},
    {{0.0f, 0.12f, 0.2f}},
};

}

ON_RESET {
    IsEnabledInternal.reset();
}

bool HapticService::IsEnabled() {
    if (!IsEnabledInternal) {
        IsEnabledInternal = Preferences::GetInt(ENABLED, 1) != 0;
    }
    return *IsEnabledInternal;
}

void HapticService::SetIsEnabled(bool enabled) {
    // An empty cache equals neither true nor false, so the first call after a reset writes even an
    // unchanged value.
    if (IsEnabledInternal == enabled) {
        return;
    }
    IsEnabledInternal = enabled;
    Preferences::SetInt(ENABLED, enabled ? 1 : 0);
    Preferences::Flush();
}

void HapticService::Haptic(HapticTypes type) {
    const auto index = static_cast<size_t>(type);
    // None has index 9, one past the nine patterns, so it plays nothing.
    if (IsEnabled() && index < std::size(Patterns)) {
        platform::HapticDevice::Current().Play(Patterns[index]);
    }
}

}
