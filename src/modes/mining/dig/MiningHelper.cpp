/*
 * Converts between rows, chunks and levels of the dig-down field and looks up configured items and
 * backgrounds. The configuration comes from a callable that is asked again at each use, so nothing
 * read from it is kept here. With a component source the lookups go to that component; with only a
 * configuration source they scan the configuration's own lists.
 */
#include "modes/mining/dig/MiningHelper.h"

#include "engine/object/Error.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningItemConfig.h"

namespace game {

namespace {

constexpr std::int32_t ChunkSize = MiningConfig::GeneratorSettings::ChunkSizeConst;

}

MiningHelper::MiningHelper(ConfigSource config) : _config(std::move(config)) {}

MiningHelper::MiningHelper(ComponentSource component) : _component(std::move(component)) {
    // The lambda captures a copy of the source instead of this, so it stays valid when the helper
    // is copied or moved. A null component yields a null configuration, which Config() turns into
    // a throw.
    _config = [source = _component]() -> const MiningConfig* {
        const MiningComponent* owner = source ? source() : nullptr;
        return owner ? owner->Config().Get() : nullptr;
    };
}

const MiningConfig& MiningHelper::Config() const {
    const MiningConfig* config = _config ? _config() : nullptr;
    if (!config) {
        Throw("[MiningHelper] the mining game has no configuration");
    }
    return *config;
}

bool MiningHelper::IsHorizontalCellExists(std::int32_t x) const {
    return x >= 0 && x < Config().Field.Width;
}

std::int32_t MiningHelper::PositionToChunkNum(std::int32_t y) {
    const std::int32_t quotient = y / ChunkSize;
    // Integer division truncates toward zero, so a negative row with a remainder needs one less:
    // -1 / 6 is 0 and becomes chunk -1, while -6 has no remainder and stays in chunk -1.
    return (y % ChunkSize < 0) ? quotient - 1 : quotient;
}

std::int32_t MiningHelper::ChunkNumToPosition(std::int32_t chunkNum) {
    return ChunkSize * chunkNum;
}

Vector2Int MiningHelper::PositionToPositionInChunk(std::int32_t x, std::int32_t y) {
    // Row -1 lies in chunk -1, which starts at row -6, so its row inside the chunk is 5.
    return {x, y - ChunkNumToPosition(PositionToChunkNum(y))};
}

std::int32_t MiningHelper::LevelToFirstCellPosition(std::int32_t level) const {
    // The window is Height rows tall: with a height of 9 and a visible depth of 3, level 10 shows
    // rows 4 to 12.
    return level + Config().Field.VisibleDepth - Config().Field.Height;
}

std::int32_t MiningHelper::LevelToLastCellPosition(std::int32_t level) const {
    return level + Config().Field.VisibleDepth - 1;
}

std::int32_t MiningHelper::FirstCellPositionToLevel(std::int32_t firstCellPosition) const {
    // Inverse of LevelToFirstCellPosition: with the same numbers, first row 4 gives level 10
    // again.
    return firstCellPosition + Config().Field.Height - Config().Field.VisibleDepth;
}

std::int32_t MiningHelper::GetCellOrder(MiningCellType cellType) {
    return static_cast<std::int32_t>(cellType);
}

Ref<MiningItemConfig> MiningHelper::GetItemConfig(std::int32_t id) const {
    if (const MiningComponent* component = _component ? _component() : nullptr) {
        return component->GetItemConfig(id);
    }
    for (const Ref<MiningItemConfig>& item : Config().AllItems) {
        // Null entries are skipped, and of duplicate ids the first in the list wins.
        if (item && item->Id == id) {
            return item;
        }
    }
    return nullptr;
}

const MiningBackgroundConfig* MiningHelper::GetBackgroundConfig(const std::string& id) const {
    if (const MiningComponent* component = _component ? _component() : nullptr) {
        return component->GetBackgroundConfig(id);
    }
    for (const MiningBackgroundConfig& background : Config().Sprites.Backgrounds.Backgrounds) {
        if (background.Id == id) {
            return &background;
        }
    }
    return nullptr;
}

bool MiningHelper::IsItemAvailableForCell(const MiningItemConfig& item, MiningCellType cellType) const {
    if (const MiningComponent* component = _component ? _component() : nullptr) {
        return component->IsItemAvailableForCell(item, cellType);
    }
    return static_cast<bool>(item.Sprites.GetSpriteForCell(cellType));
}

}
