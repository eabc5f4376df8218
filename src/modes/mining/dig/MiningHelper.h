#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "modes/mining/dig/MiningCellType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

struct MiningBackgroundConfig;
class MiningComponent;
class MiningConfig;
class MiningItemConfig;

/// The coordinates of the dig-down field: column x from 0 to the width - 1, row y from 0 at the top growing downward
/// without bound, chunks of six rows, and levels, a level being the first row not yet reached. Holds no state: the
/// configuration is read from its source at every use.
class MiningHelper {
public:
    using ConfigSource = std::function<const MiningConfig*()>;
    using ComponentSource = std::function<const MiningComponent*()>;

    /// The source answers the configuration of the current player's mining component.
    explicit MiningHelper(ConfigSource config);
    /// Reads the configuration, items and backgrounds through the component's caches.
    explicit MiningHelper(ComponentSource component);

    /// Throws when the source has none.
    const MiningConfig& Config() const;

    bool IsHorizontalCellExists(std::int32_t x) const;
    /// floor(y / 6): row -1 lies in chunk -1.
    static std::int32_t PositionToChunkNum(std::int32_t y);
    /// The chunk's top row.
    static std::int32_t ChunkNumToPosition(std::int32_t chunkNum);
    /// (x, y mod 6) with the row taken into 0..5, negative rows included.
    static Vector2Int PositionToPositionInChunk(std::int32_t x, std::int32_t y);
    /// The top row of the window shown for the level.
    std::int32_t LevelToFirstCellPosition(std::int32_t level) const;
    /// The bottom row of the window shown for the level.
    std::int32_t LevelToLastCellPosition(std::int32_t level) const;
    std::int32_t FirstCellPositionToLevel(std::int32_t firstCellPosition) const;
    /// The drawing order of the tiles.
    static std::int32_t GetCellOrder(MiningCellType cellType);

    /// The configured item with that id; none for 0 or an unknown id.
    Ref<MiningItemConfig> GetItemConfig(std::int32_t id) const;
    /// The configured background with that id; none for an unknown id.
    const MiningBackgroundConfig* GetBackgroundConfig(const std::string& id) const;
    /// The item has a picture for that type of cell, so it may lie in one.
    bool IsItemAvailableForCell(const MiningItemConfig& item, MiningCellType cellType) const;

private:
    ConfigSource _config;
    ComponentSource _component;
};

}
