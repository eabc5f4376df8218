#pragma once

namespace game {

/// What quick mining aims for: a balance of both, the rewards, or depth. Indexes an item's QuickMiningLimits.
enum class QuickMiningMode { Balance = 0, Resources = 1, Depth = 2 };

}
