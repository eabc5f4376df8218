#pragma once

#include "core/services/HapticTypes.h"

/// Haptic feedback, which the player can switch off.
namespace game::HapticService {

/// The preference that holds the switch.
inline constexpr const char* ENABLED = "HAPTIC_ENABLED";

bool IsEnabled();
/// A change is written to disk at once.
void SetIsEnabled(bool enabled);

/// Plays the pattern of that type, unless haptics are off.
void Haptic(HapticTypes type);

}
