#pragma once

namespace game {

/// The tools of the dig-down mine that the player spends from a stock and receives as rewards.
enum class MiningToolType { Shovel = 0, Drill = 1, Tnt = 2 };

}
