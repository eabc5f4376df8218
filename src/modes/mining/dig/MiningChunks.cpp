/*
 * Keeps two maps of chunks, keyed by chunk number, in step with each other and answers cell
 * lookups from either. A lookup turns a row into a chunk number, generates that chunk into both
 * maps when it is absent, and falls back to one shared empty chunk above the first playable one.
 * Both level updaters trigger the same cleanup, which measures from the smaller of their two
 * levels, so the field that lags behind still finds its chunks. Saving reads the real map alone,
 * while loading fills both.
 */
#include "modes/mining/dig/MiningChunks.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "modes/mining/dig/ChunksFactory.h"
#include "modes/mining/dig/IChunksGenerator.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningBackgroundConfig.h"
#include "modes/mining/dig/MiningCellData.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"

#include <algorithm>

namespace game {

namespace {

MiningCellData SaveCell(const MiningCell& cell) {
    MiningCellData data;
    data.Type = cell.Type();
    data.Health = cell.Health();
    data.IsUnlocked = cell.IsUnlocked();
    data.ItemId = cell.Item() ? cell.Item()->Id : 0;
    if (const MiningBackgroundConfig* background = cell.Background()) {
        data.BackId = background->Id;
        data.BackIndex = cell.BackgroundIndex();
    }
    return data;
}

MiningChunkData SaveChunk(const Chunk& chunk) {
    MiningChunkData data;
    for (const std::vector<Ref<MiningCell>>& row : chunk.Cells) {
        for (const Ref<MiningCell>& cell : row) {
            data.Cells.push_back(SaveCell(*cell));
        }
    }
    return data;
}

}

MiningChunks::MiningChunks(const MiningHelper& helper, ILevelUpdater& realLevelUpdater,
                           ILevelUpdater& animatedLevelUpdater, const ChunksFactory& chunksFactory,
                           IChunksGenerator& chunksGenerator)
    : _helper(helper),
      _realLevelUpdater(realLevelUpdater),
      _animatedLevelUpdater(animatedLevelUpdater),
      _chunksFactory(chunksFactory),
      _chunksGenerator(chunksGenerator) {
    // The callbacks capture this, so their handles are kept for the destructor; a callback left
    // behind would run on a destroyed store.
    _realSubscription = _realLevelUpdater.OnLevelProgressChanged().Add([this] { CleanupOldChunks(); });
    _animatedSubscription = _animatedLevelUpdater.OnLevelProgressChanged().Add([this] { CleanupOldChunks(); });
}

MiningChunks::~MiningChunks() {
    _realLevelUpdater.OnLevelProgressChanged().Remove(_realSubscription);
    _animatedLevelUpdater.OnLevelProgressChanged().Remove(_animatedSubscription);
}

std::int32_t MiningChunks::GetFirstPlayableChunkNum(std::int32_t level) const {
    // Taking the whole height off the level moves the window up by its own size: with Height 8 and
    // level 20, this is the chunk that holds the first row of level 12's window.
    const std::int32_t height = _helper.Config().Field.Height;
    return MiningHelper::PositionToChunkNum(_helper.LevelToFirstCellPosition(level - height));
}

std::int32_t MiningChunks::GetLastPlayableChunkNum(std::int32_t level) const {
    return MiningHelper::PositionToChunkNum(_helper.LevelToLastCellPosition(level));
}

std::int32_t MiningChunks::GetVisibleLevel() const {
    return std::min(_realLevelUpdater.FloorProgress(), _animatedLevelUpdater.FloorProgress());
}

Chunk& MiningChunks::GetChunk(ChunksMap& map, std::int32_t chunkNum) {
    // The bound is the one CleanupOldChunks uses, so a dropped chunk is not generated anew by a
    // late lookup. The same object is returned for either map, so a write through it would show in
    // each row above the bound.
    if (chunkNum < GetFirstPlayableChunkNum(GetVisibleLevel())) {
        ChunkWithEmptyCells();
        return *_chunkWithEmptyCells;
    }
    CreateChunkIfNeeded(chunkNum);
    return map.at(chunkNum);
}

MiningCell& MiningChunks::GetCell(ChunksMap& map, std::int32_t x, std::int32_t y) {
    // Checked before GetChunk, so that a wrong column does not leave a newly generated chunk
    // behind.
    if (!_helper.IsHorizontalCellExists(x)) {
        Throw(Format("[MiningChunks] column {0} lies outside the field", x));
    }
    Chunk& chunk = GetChunk(map, MiningHelper::PositionToChunkNum(y));
    const Vector2Int inChunk = MiningHelper::PositionToPositionInChunk(x, y);
    return *chunk.Cells.at(static_cast<std::size_t>(inChunk.Y)).at(static_cast<std::size_t>(inChunk.X));
}

const Chunk& MiningChunks::ChunkWithEmptyCells() {
    if (!_chunkWithEmptyCells) {
        _chunkWithEmptyCells = _chunksFactory.CreateWithEmptyCells();
    }
    return *_chunkWithEmptyCells;
}

void MiningChunks::CreateChunkIfNeeded(std::int32_t chunkNum) {
    // Looking in the real map is enough, because AddChunk fills both maps together.
    if (!_realChunks.contains(chunkNum)) {
        AddChunk(chunkNum, _chunksGenerator.GenerateChunk(chunkNum, nullptr));
    }
}

void MiningChunks::AddChunk(std::int32_t chunkNum, Chunk chunk) {
    if (_realChunks.contains(chunkNum)) {
        Throw(Format("[MiningChunks] chunk {0} is already present", chunkNum));
    }
    // The copy has to come before the move, which gives the chunk's contents away.
    _animatedChunks.emplace(chunkNum, chunk.Copy());
    _realChunks.emplace(chunkNum, std::move(chunk));
}

void MiningChunks::RemoveChunk(std::int32_t chunkNum) {
    _realChunks.erase(chunkNum);
    _animatedChunks.erase(chunkNum);
}

void MiningChunks::CleanupOldChunks() {
    const std::int32_t first = GetFirstPlayableChunkNum(GetVisibleLevel());
    std::erase_if(_realChunks, [first](const auto& entry) { return entry.first < first; });
    std::erase_if(_animatedChunks, [first](const auto& entry) { return entry.first < first; });
}

void MiningChunks::LoadFrom(std::int32_t firstChunkNum, const std::vector<MiningChunkData>& chunks) {
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        // The generator handles the chunk before AddChunk copies it, so cells it tops up reach
        // both fields.
        Chunk chunk = _chunksFactory.CreateFrom(chunks[index]);
        _chunksGenerator.CheckLoadedChunk(chunk);
        const std::int32_t chunkNum = firstChunkNum + static_cast<std::int32_t>(index);
        _chunksGenerator.FollowLoadedChunk(chunkNum, chunk);
        AddChunk(chunkNum, std::move(chunk));
    }
}

void MiningChunks::SaveTo(std::int32_t& firstChunkNum, std::vector<MiningChunkData>& chunks) {
    const std::int32_t level = _realLevelUpdater.TargetLevel();
    const std::int32_t first = GetFirstPlayableChunkNum(level);
    const std::int32_t last = GetLastPlayableChunkNum(level);
    firstChunkNum = first;
    chunks.clear();
    for (std::int32_t chunkNum = first; chunkNum <= last; ++chunkNum) {
        // GetChunk generates what is missing down to the last chunk, so the list has no gaps and
        // LoadFrom can number it by counting up from the first.
        chunks.push_back(SaveChunk(GetChunk(_realChunks, chunkNum)));
    }
}

}
