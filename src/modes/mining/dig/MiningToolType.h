#pragma once

namespace game {

/// The tools the player spends from a stock.
enum class MiningToolType { Shovel = 0, Drill = 1, Tnt = 2 };

}
