#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IdleMinerWorker;
class IdleMinerWorkerAnimator;

/// Sells idle-miner worker levels for the event's coins. An upgrade re-times the worker's running work, shows the new
/// level on its view, puts the best level on the event's leaderboard and brings the camera to a worker.
class WorkerUpgrader final : public Object {
public:
    std::vector<Ref<IdleMinerWorker>> Workers;
    Ref<IdleMinerWorkerAnimator> WorkerAnimator;

    WorkerUpgrader(std::vector<Ref<IdleMinerWorker>> workers, Ref<IdleMinerWorkerAnimator> workerAnimator);

    /// 0 for an index out of range.
    int GetWorkerUpgradeCost(int workerIndex) const;
    bool CanUpgradeWorker(int workerIndex) const;
    bool CanUpgradeAllWorkers() const;
    void UpgradeWorker(int workerIndex);
    /// Every worker at once, for the price of worker 0.
    void UpgradeAllWorkers();
    void FocusCameraOnNearestWorker() const;
    /// The view nearest to the point, of an unlocked worker, and an idle one when `freeOnly`.
    Handle<engine::Transform> FindNearestWorkerView(Vector3 from, bool freeOnly) const;

private:
    void RecalculateProcess(int workerIndex) const;
    void ShowLevel(int workerIndex) const;
};

}
