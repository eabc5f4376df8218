/*
 * Picks, times and prices workers, with the saved WorkerState as the one source of truth: nothing
 * is cached here, so a changed level or process id shows in the next call.
 */
#include "modes/mining/idle_miner/IdleMinerWorker.h"

#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/WorkerState.h"

#include <cmath>

namespace game {

IdleMinerWorker::IdleMinerWorker(Ref<WorkerState> state, Ref<IdleMinerConfig> config)
    : _state(std::move(state)), _config(std::move(config)) {}

namespace {

// Squared is enough for comparing distances: (0,0) to (3,4) gives 25.
float DistanceSquared(Vector2Int a, Vector2Int b) {
    const float dx = static_cast<float>(a.X - b.X);
    const float dy = static_cast<float>(a.Y - b.Y);
    return dx * dx + dy * dy;
}

}

Ref<IdleMinerWorker> IdleMinerWorker::ChooseBestFree(const std::vector<Ref<IdleMinerWorker>>& workers,
                                                     Vector2Int cell) {
    Ref<IdleMinerWorker> best;
    for (const Ref<IdleMinerWorker>& worker : workers) {
        const WorkerState& state = *worker->State();
        if (!state.IsUnlocked || worker->IsBusy()) {
            continue;
        }
        if (!best) {
            best = worker;
            continue;
        }
        const WorkerState& bestState = *best->State();
        // Both comparisons are strict, so a full tie keeps the earlier worker.
        if (state.Level > bestState.Level ||
            (state.Level == bestState.Level &&
             DistanceSquared(state.Position, cell) < DistanceSquared(bestState.Position, cell))) {
            best = worker;
        }
    }
    return best;
}

bool IdleMinerWorker::IsBusy() const {
    return !_state->CurrentProcessId.empty();
}

float IdleMinerWorker::GetSpeedMultiplier() const {
    // At level 3 with a bonus of 0.1 this is 1.1 squared, 1.21; level 1 gives 1.
    const float bonus = _config ? _config->SpeedBonusPerWorkerLevel : 0.1f;
    return std::pow(1.0f + bonus, static_cast<float>(_state->Level - 1));
}

// Past the end of the table the last step repeats: with 50, 100, 200, 400, 800 the costs go on 1200, 1600, 2000.
std::int32_t IdleMinerWorker::GetUpgradeCost() const {
    static const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& costs = _config ? _config->WorkerUpgradeCosts : none;
    const std::int32_t level = _state->Level;
    const std::int32_t count = static_cast<std::int32_t>(costs.size());
    // Entry level - 1 is the step up from that level: level 1 pays the first entry.
    if (level - 1 < count) {
        return costs[static_cast<size_t>(std::max(level - 1, 0))];
    }
    const std::int32_t beyond = level - count;
    // No step to repeat: level 1 pays 2000, level 2 pays 3000.
    if (count == 0) {
        return 1000 + 1000 * level;
    }
    // A single entry of 50 goes on as 100 at level 2, 150 at level 3.
    if (count == 1) {
        return costs[0] * (beyond + 1);
    }
    const std::int32_t last = costs[static_cast<size_t>(count - 1)];
    const std::int32_t secondToLast = costs[static_cast<size_t>(count - 2)];
    return last + beyond * (last - secondToLast);
}

// Takes no coins. A running process keeps its duration until
// MiningController::RecalculateForWorker is called.
void IdleMinerWorker::Upgrade() {
    _state->Level += 1;
}

}
