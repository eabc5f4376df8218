/*
 * Gives the window's views a cell for any coordinates, and access to the game's configuration.
 */
#include "modes/mining/dig/screen/MiningScreenCells.h"

#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

IMiningCell& MiningScreenCells::CellAt(MiningGame& mining, std::int32_t x, std::int32_t y) {
    if (mining.IsCellExists(x, y)) {
        return mining.GetCell(x, y);
    }
    // Callers get a usable reference even outside the field.
    return mining.FakeCell();
}

Ref<Object> MiningScreenCells::Keep(IMiningCell& cell) {
    // The cast yields null for a cell that is not an Object, and the reference is then empty.
    return dynamic_cast<Object*>(&cell);
}

const MiningConfig& MiningScreenCells::ConfigOf(const MiningGame& mining) {
    return mining.Helper().Config();
}

std::function<float()> MiningScreenCells::LockedFadeSpeed(const MiningGame& mining) {
    // Captures the game by reference, so the game must outlive the returned function.
    return [&mining] { return ConfigOf(mining).Animations.LockedCells.DisappearSpeed; };
}

}
