#pragma once

#include <cstdint>

namespace game {

/// A track of a pass: the free one and the two bought ones.
enum class BattlePassRewardType : int32_t {
    Free = 0,
    Premium = 1,
    Premium2 = 2,
};

}
