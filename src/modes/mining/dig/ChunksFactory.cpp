/*
 * Builds chunks as rows of cells made by CellsFactory, with the width taken from the field
 * configuration. Saved cells come as one flat list, row after row, which CreateFrom cuts into rows
 * again.
 */
#include "modes/mining/dig/ChunksFactory.h"

#include "engine/object/Log.h"
#include "modes/mining/dig/MiningCellData.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

namespace {

constexpr std::int32_t ChunkSize = MiningConfig::GeneratorSettings::ChunkSizeConst;

}

ChunksFactory::ChunksFactory(const CellsFactory& cells, const MiningHelper& helper) : _cells(cells), _helper(helper) {}

Chunk ChunksFactory::CreateEmpty() const {
    return Chunk();
}

Chunk ChunksFactory::CreateWithEmptyCells() const {
    const std::int32_t width = _helper.Config().Field.Width;
    Chunk chunk;
    for (std::int32_t row = 0; row < ChunkSize; ++row) {
        std::vector<Ref<MiningCell>>& cells = chunk.Cells.emplace_back();
        for (std::int32_t column = 0; column < width; ++column) {
            cells.push_back(_cells.CreateEmpty());
        }
    }
    return chunk;
}

Chunk ChunksFactory::CreateFrom(const MiningChunkData& data) const {
    const std::size_t width = static_cast<std::size_t>(_helper.Config().Field.Width);
    Chunk chunk;
    for (std::size_t row = 0; row < static_cast<std::size_t>(ChunkSize); ++row) {
        const std::size_t first = row * width;
        // With a width of 7, a list of 20 cells gives rows of 7, 7 and 6; the fourth row would
        // start at index 21, so the chunk is returned with three rows.
        if (first >= data.Cells.size()) {
            engine::Log::Error("MiningChunkData not enough cells in data");
            return chunk;
        }
        std::vector<Ref<MiningCell>>& cells = chunk.Cells.emplace_back();
        // The second condition lets the last row end short, which
        // ChunksGenerator::CheckLoadedChunk can pad later.
        for (std::size_t column = 0; column < width && first + column < data.Cells.size(); ++column) {
            cells.push_back(_cells.CreateFrom(data.Cells[first + column]));
        }
    }
    return chunk;
}

}
