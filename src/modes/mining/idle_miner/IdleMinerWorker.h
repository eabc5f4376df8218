#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class IdleMinerConfig;
class WorkerState;

/// A worker of the running mine: its saved state (the model's own object, not a copy) and the rules of the
/// configuration.
class IdleMinerWorker final : public Object {
public:
    IdleMinerWorker(Ref<WorkerState> state, Ref<IdleMinerConfig> config);

    /// The unlocked idle worker of the highest level, the nearest to the cell among equals, the first in the list
    /// among those; none when every worker is locked or busy.
    static Ref<IdleMinerWorker> ChooseBestFree(const std::vector<Ref<IdleMinerWorker>>& workers, Vector2Int cell);

    const Ref<WorkerState>& State() const { return _state; }
    const Ref<IdleMinerConfig>& Config() const { return _config; }

    /// On a process.
    bool IsBusy() const;
    /// (1 + SpeedBonusPerWorkerLevel) to the power Level - 1.
    float GetSpeedMultiplier() const;
    /// Coins to raise the worker one level; the table's last step repeats beyond its end.
    std::int32_t GetUpgradeCost() const;
    void Upgrade();

private:
    Ref<WorkerState> _state;
    Ref<IdleMinerConfig> _config;
};

}
