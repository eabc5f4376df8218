#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"
#include "modes/mining/dig/MiningCellType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A saved cell. It is written packed: "A" holds [Type, Health, IsUnlocked as 1 or 0, ItemId, BackIndex x,
/// BackIndex y] and "B" the background's id.
struct MiningCellData {
    MiningCellType Type = MiningCellType::Empty;
    std::int32_t Health = 0;
    bool IsUnlocked = false;
    std::int32_t ItemId = 0;  ///< 0 for no item.
    std::string BackId;       ///< Empty for no background.
    Vector2Int BackIndex;

    std::vector<std::int32_t> A;
    std::string B;

    void BeforeWrite();
    /// An empty "A" keeps the defaults; one with fewer than six numbers or an unknown type is logged and read as a
    /// locked sand cell, so that the field stays whole.
    void AfterRead();

private:
    void ReadAsSand();
};

/// A saved chunk: its six rows of cells, row by row from its top row, each from column 0.
struct MiningChunkData {
    std::vector<MiningCellData> Cells;
};

}
