#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace game {

class IdleMinerConfig;
class WorkerState;

/// A worker of the running mine: its saved state (the model's own object, not a copy) and the rules of the
/// configuration.
class IdleMinerWorker final : public Object {
public:
    IdleMinerWorker(Ref<WorkerState> state, Ref<IdleMinerConfig> config);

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
