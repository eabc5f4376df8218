#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// A picture cut into tiles that is laid over a group of cells; each cell shows the tile at its index.
struct MiningBackgroundConfig {
    /// One column of tiles, top to bottom.
    struct ColumnData {
        std::vector<Ref<Sprite>> Rows;
    };

    std::string Id;  ///< The key that saved cells store.
    std::vector<ColumnData> Columns;

    /// The tile at (column, row); none when either index lies outside its list.
    Ref<Sprite> GetSprite(Vector2Int index) const;
};

}
