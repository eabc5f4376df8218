#pragma once

#include "modes/mining/dig/AbstractCellsProvider.h"

namespace game {

class MiningChunks;

/// The authoritative cells, which the real field changes at once.
class RealCellsProvider final : public AbstractCellsProvider {
public:
    explicit RealCellsProvider(MiningChunks& chunks) : _chunks(chunks) {}

    bool IsCellExists(std::int32_t x, std::int32_t y) const override;
    MiningCell& GetCell(std::int32_t x, std::int32_t y) override;

private:
    MiningChunks& _chunks;
};

}
