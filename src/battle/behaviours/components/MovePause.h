#pragma once

namespace game {

/// Taken off a unit's speed multiplier to stop it, and added back later, so that what others change meanwhile lasts.
inline constexpr float MovePauseMultiplier = 10000.0f;

}
