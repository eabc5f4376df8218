/*
 * Serves cells from the real chunks; existence depends on the column alone, so no row is refused.
 */
#include "modes/mining/dig/RealCellsProvider.h"

#include "modes/mining/dig/MiningChunks.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

bool RealCellsProvider::IsCellExists(std::int32_t x, std::int32_t y) const {
    return _chunks.Helper().IsHorizontalCellExists(x);
}

MiningCell& RealCellsProvider::GetCell(std::int32_t x, std::int32_t y) {
    return _chunks.GetCell(_chunks.RealChunks(), x, y);
}

}
