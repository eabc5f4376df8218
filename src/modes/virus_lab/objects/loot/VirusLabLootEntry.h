#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

/// The cash one enemy drops: DropCount drops of CashAmount cash, each weighing Weight in the hero's inventory.
struct VirusLabLootEntry {
    std::int32_t CashAmount = 100;
    std::int32_t Weight = 1;
    std::int32_t DropCount = 1;

    /// At least one drop.
    std::int32_t Count() const { return std::max(DropCount, 1); }
    std::int32_t TotalCash() const { return CashAmount * Count(); }
    std::int32_t TotalWeight() const { return Weight * Count(); }
};

/// The event coins one enemy drops; they count at once, without the inventory.
struct VirusLabCoinsLootEntry {
    std::int32_t CoinsAmount = 1;
    std::int32_t DropCount = 1;

    std::int32_t Count() const { return std::max(DropCount, 1); }
    std::int32_t TotalCoins() const { return CoinsAmount * Count(); }
};

}
