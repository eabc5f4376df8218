#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"
#include "modes/mining/dig/MiningCellType.h"
#include "modes/mining/dig/RandomRewardType.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class MiningItemConfig;

/// A hand-made chunk of the dig-down field: six rows of cells, row by row.
class MiningPresetConfig final : public Asset {
public:
    /// One cell of the layout.
    struct CellData {
        MiningCellType Type = MiningCellType::Empty;
        game::RandomRewardType RandomRewardType =
            game::RandomRewardType::None;  ///< Which list the generator draws an item from.
        Ref<MiningItemConfig> Item;        ///< A fixed item; none for no fixed item.
        std::string BackId;                ///< The background's id; empty for none.
        Vector2Int BackIndex;              ///< The background tile this cell shows.
    };

    float Weight = 0.0f;          ///< Its weight when presets are drawn.
    std::vector<CellData> Cells;  ///< Index row * field width + column, six rows.

    /// The asset's name.
    std::string_view Id() const { return AssetName(); }
};

}
