#pragma once

namespace game {

/// Which reward list a preset cell draws its random item from.
enum class RandomRewardType { None = 0, Common = 1, Room = 2 };

}
