/*
 * Tracks the deepest row reached in an arena and reports each gain to the idle miner component. It
 * listens for cleared objects, measures their cells from the original baseline and updates the
 * depth stored in the arena's data.
 */
#include "modes/mining/idle_miner/ArenaDepthProgression.h"

#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"

#include <algorithm>

namespace game {

ArenaDepthProgression::ArenaDepthProgression(Handle<IdleMinerArena> arena) : _arena(arena) {
    if (_arena) {
        _arena->OnObjectClearedEvent.Add(this, &ArenaDepthProgression::OnObjectCleared);
    }
}

int ArenaDepthProgression::GetBaselineY() const {
    return _arena ? _arena->GetOriginalBaselineY() : 0;
}

int ArenaDepthProgression::GetMaxDepth() const {
    return _arena ? _arena->GetOriginalMaxDepth() : 0;
}

void ArenaDepthProgression::Dispose() {
    if (_arena) {
        _arena->OnObjectClearedEvent.Remove(this, &ArenaDepthProgression::OnObjectCleared);
    }
}

void ArenaDepthProgression::OnObjectCleared(Handle<IdleMinerObject> object) {
    if (!object || !_arena || !_arena->ArenaData || !_arena->ArenaConfig) {
        return;
    }
    ArenaData& arenaData = *_arena->ArenaData;
    const bool down = _arena->Direction() == IdleMinerArenaConfig::DigDirection::Down;
    const int baseline = _arena->GetOriginalBaselineY();
    int depth = arenaData.CurrentDepth;
    for (const Vector2Int cell : object->OccupiedCells) {
        // Depth counts away from the baseline in the digging direction: with a baseline of 10 and
        // digging down, a cell at Y 7 has depth 3. A tall object counts by its deepest cell.
        depth = std::max(depth, down ? baseline - cell.Y : cell.Y - baseline);
    }
    // Clearing something at or above the record changes nothing, so the depth never shrinks here.
    if (depth <= arenaData.CurrentDepth) {
        return;
    }
    // The gain is taken before the record is overwritten: going from 3 to 5 reports 2.
    const int gained = depth - arenaData.CurrentDepth;
    arenaData.CurrentDepth = depth;
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->DigDeeper(gained);
    }
}

}
