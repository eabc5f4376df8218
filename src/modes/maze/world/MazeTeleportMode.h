#pragma once

namespace game {

/// Where a teleport leads: the arena after the current one in the group, or the one before.
enum class MazeTeleportMode { ToNextArena = 0, ToPrevArena = 1 };

}
