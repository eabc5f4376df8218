#pragma once

#include "modes/mining/dig/MiningCellData.h"

#include <gtest/gtest.h>

namespace game {

/// A saved cell whose every field stands off its default, so that a saved form that drops one shows: stone with one
/// point of health, open, holding item 7, on the "Rocks" background at (1, 0). Packed it reads [2,1,1,7,1,0] "Rocks".
inline MiningCellData SavedCellSample() {
    MiningCellData cell;
    cell.Type = MiningCellType::Stone;
    cell.Health = 1;
    cell.IsUnlocked = true;
    cell.ItemId = 7;
    cell.BackId = "Rocks";
    cell.BackIndex = {1, 0};
    return cell;
}

/// Checks every field of a cell read back against the sample.
inline void ExpectSavedCellSample(const MiningCellData& read) {
    EXPECT_EQ(read.Type, MiningCellType::Stone);
    EXPECT_EQ(read.Health, 1);
    EXPECT_TRUE(read.IsUnlocked);
    EXPECT_EQ(read.ItemId, 7);
    EXPECT_EQ(read.BackId, "Rocks");
    EXPECT_EQ(read.BackIndex, (Vector2Int{1, 0}));
}

}
