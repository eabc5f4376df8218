/*
 * Serves cells from the animated chunks of MiningChunks; existence depends on the column alone,
 * and the row plays no part.
 */
#include "modes/mining/dig/AnimatedCellsProvider.h"

#include "modes/mining/dig/MiningChunks.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

bool AnimatedCellsProvider::IsCellExists(std::int32_t x, std::int32_t y) const {
    return _chunks.Helper().IsHorizontalCellExists(x);
}

MiningCell& AnimatedCellsProvider::GetCell(std::int32_t x, std::int32_t y) {
    return _chunks.GetCell(_chunks.AnimatedChunks(), x, y);
}

}
