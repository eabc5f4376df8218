#pragma once

#include "modes/mining/dig/Chunk.h"

#include <cstdint>

namespace game {

class MiningPresetConfig;

/// Builds the chunks of the dig-down field that nobody has seen yet, by depth.
class IChunksGenerator {
public:
    virtual ~IChunksGenerator() = default;

    /// A new chunk of that number, from the preset when one is given.
    virtual Chunk GenerateChunk(std::int32_t chunkNum, const MiningPresetConfig* preset) = 0;
    /// Tops a loaded chunk up to six full rows.
    virtual void CheckLoadedChunk(Chunk& chunk) = 0;
    /// Learns the field from a loaded chunk before the chunks under it are generated.
    virtual void FollowLoadedChunk(std::int32_t chunkNum, const Chunk& chunk) = 0;
};

}
