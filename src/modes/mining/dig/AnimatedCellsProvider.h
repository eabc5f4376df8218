#pragma once

#include "modes/mining/dig/AbstractCellsProvider.h"

namespace game {

class MiningChunks;

/// The copies that the animated field replays a move on.
class AnimatedCellsProvider final : public AbstractCellsProvider {
public:
    explicit AnimatedCellsProvider(MiningChunks& chunks) : _chunks(chunks) {}

    bool IsCellExists(std::int32_t x, std::int32_t y) const override;
    MiningCell& GetCell(std::int32_t x, std::int32_t y) override;

private:
    MiningChunks& _chunks;
};

}
