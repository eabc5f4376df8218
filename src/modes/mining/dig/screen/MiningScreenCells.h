#pragma once

#include "engine/object/Ref.h"
#include <cstdint>

#include <functional>

namespace game {

class IMiningCell;
class MiningConfig;
class MiningGame;

/// How the mining window reads the field it shows: the animated field's cell, or the game's placeholder where the
/// field has none.
namespace MiningScreenCells {

IMiningCell& CellAt(MiningGame& mining, std::int32_t x, std::int32_t y);
/// Keeps a cell alive, so that a view can still read it after its chunk was dropped from the store.
Ref<Object> Keep(IMiningCell& cell);
const MiningConfig& ConfigOf(const MiningGame& mining);
/// The alpha change per second of the locked covers, read from the game's configuration at each call.
std::function<float()> LockedFadeSpeed(const MiningGame& mining);

}

}
