#pragma once

#include <cstdint>

namespace game {

/// The kind of a main shop category; the window router scrolls the shop to the first block of a kind.
enum class CategoryType : int32_t {
    None = 0,
    Gems = 1,
    Gold = 2,
    Daily = 4,
    BattlePass = 5,
};

}
