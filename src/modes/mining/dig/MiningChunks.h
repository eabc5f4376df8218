#pragma once

#include "modes/mining/dig/Chunk.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {

class ChunksFactory;
class IChunksGenerator;
class ILevelUpdater;
class MiningHelper;
struct MiningChunkData;

/// The cells of the endless dig-down field, in chunks of six rows that are made when first asked for and dropped
/// once both fields have scrolled a window's height past them. Every chunk is kept twice: the real copy that the
/// real field changes, and the animated copy that the animated field replays on. Rows above the kept chunks read as
/// one shared chunk of empty locked cells. The helper, the level updaters, the factory and the generator must
/// outlive the store.
class MiningChunks {
public:
    using ChunksMap = std::map<std::int32_t, Chunk>;

    MiningChunks(const MiningHelper& helper, ILevelUpdater& realLevelUpdater, ILevelUpdater& animatedLevelUpdater,
                 const ChunksFactory& chunksFactory, IChunksGenerator& chunksGenerator);
    ~MiningChunks();
    MiningChunks(const MiningChunks&) = delete;
    MiningChunks& operator=(const MiningChunks&) = delete;

    /// The chunk one window height above the window's top row.
    std::int32_t GetFirstPlayableChunkNum(std::int32_t level) const;
    /// The chunk of the window's bottom row.
    std::int32_t GetLastPlayableChunkNum(std::int32_t level) const;
    /// The smaller of the real level and the animated field's scroll position.
    std::int32_t GetVisibleLevel() const;

    Chunk& GetChunk(ChunksMap& map, std::int32_t chunkNum);
    /// Throws for a column outside the field.
    MiningCell& GetCell(ChunksMap& map, std::int32_t x, std::int32_t y);
    void CreateChunkIfNeeded(std::int32_t chunkNum);
    /// Throws when the number is already present.
    void AddChunk(std::int32_t chunkNum, Chunk chunk);
    void RemoveChunk(std::int32_t chunkNum);
    void CleanupOldChunks();

    /// Rebuilds the saved chunks, consecutive from the first number, topped up by the generator. The mining model's
    /// FirstChunkNum and Chunks are passed.
    void LoadFrom(std::int32_t firstChunkNum, const std::vector<MiningChunkData>& chunks);
    /// Saves the chunks from one window height above the real level's window down to its bottom row.
    void SaveTo(std::int32_t& firstChunkNum, std::vector<MiningChunkData>& chunks);

    const MiningHelper& Helper() const { return _helper; }
    ILevelUpdater& RealLevelUpdater() const { return _realLevelUpdater; }
    ILevelUpdater& AnimatedLevelUpdater() const { return _animatedLevelUpdater; }
    IChunksGenerator& ChunksGenerator() const { return _chunksGenerator; }
    /// The one chunk of empty cells that every row above the kept chunks reads; made on first need.
    const Chunk& ChunkWithEmptyCells();
    ChunksMap& RealChunks() { return _realChunks; }
    ChunksMap& AnimatedChunks() { return _animatedChunks; }

private:
    const MiningHelper& _helper;
    ILevelUpdater& _realLevelUpdater;
    ILevelUpdater& _animatedLevelUpdater;
    const ChunksFactory& _chunksFactory;
    IChunksGenerator& _chunksGenerator;
    ChunksMap _realChunks;
    ChunksMap _animatedChunks;
    std::optional<Chunk> _chunkWithEmptyCells;
    Subscription _realSubscription = Subscription::None;
    Subscription _animatedSubscription = Subscription::None;
};

}
