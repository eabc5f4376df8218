#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/SceneItem.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerGame;
class IdleMinerObject;
class IdleMinerWorker;
struct PlacementResult;

/// The mining processes of the running mine, on the saved model's own lists. It counts no frame time: a process is
/// done when the trusted clock has moved its duration past its start, so the same rule completes work while the player
/// was away, and a pause, a resume, a speed-up and a worker upgrade all work by moving the start.
class MiningController final : public Object {
public:
    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerGame> Game;
    std::vector<Ref<IdleMinerWorker>> Workers;
    /// The saved model, whose ActiveProcesses and CompletedProcesses are the controller's lists.
    Ref<IdleMinerComponent::Model> Model;
    OrderedMap<std::string, Ref<MiningProcess>> ActiveProcessesDict;

    Event<Ref<MiningProcess>> OnMiningStarted;
    Event<Ref<MiningProcess>> OnMiningCompleted;
    Event<Ref<MiningProcess>> OnMiningStopped;
    Event<> OnAvailabilityChanged;

    MiningController(Handle<IdleMinerArena> arena, Handle<IdleMinerGame> game,
                     std::vector<Ref<IdleMinerWorker>> workers, Ref<IdleMinerComponent::Model> model);

    /// Running and paused, in start order.
    std::vector<Ref<MiningProcess>>& ActiveProcesses() const { return Model->ActiveProcesses; }
    std::vector<Ref<MiningProcess>>& CompletedProcesses() const { return Model->CompletedProcesses; }

    /// Starts mining the object with the best free worker, or resumes its paused process.
    void Start(const Handle<IdleMinerObject>& object, std::int64_t now);
    /// Completes every process whose time has come; the frame time is not used.
    void Tick(float deltaTime);
    void Complete(const Ref<MiningProcess>& process, std::int64_t now);
    /// Finishes the process now; the caller has charged the coins.
    void SpeedUp(const Ref<MiningProcess>& process, std::int32_t costPaid, std::int64_t now);
    /// Pauses a running process and frees its worker.
    void Stop(const Ref<MiningProcess>& process);
    /// Rescales the worker's running process after its level changed.
    void RecalculateForWorker(int workerIndex);
    void RecalculateWorkerPosition(int workerIndex, const std::string& processId);
    /// Carries a placement out: the displaced neighbour first, then the miner, each turned to its work.
    void ApplyPlacement(const PlacementResult& placement, int workerIndex, const Handle<IdleMinerObject>& object);
    /// Trusted seconds; 0, with an error, without the event component.
    std::int64_t GetCurrentTimestamp() const;

    bool IsObjectBeingMined(const Handle<IdleMinerObject>& object) const;
    /// An active process, paused or not, else a completed one.
    Ref<MiningProcess> FindProcessForObject(const Handle<IdleMinerObject>& object) const;
    Ref<MiningProcess> FindPausedProcessForObject(const Handle<IdleMinerObject>& object) const;
    Ref<MiningProcess> GetByWorker(int workerIndex) const;
    /// The unlocked idle worker of the highest level, then the nearest to the cell, then the lowest index.
    Ref<IdleMinerWorker> GetAvailableWorker(Vector2Int cell) const;
    int GetWorkerIndex(const Ref<IdleMinerWorker>& worker) const;
    void RebuildIndex();
    const std::vector<Ref<MiningProcess>>& Iterate() const { return Model->ActiveProcesses; }
    void Dispose() { ActiveProcessesDict.clear(); }
    /// Completes a process; without events for the catch-up after an absence.
    void CompleteInternal(const Ref<MiningProcess>& process, bool fireEvents);

private:
    void ResumeProcess(const Ref<MiningProcess>& process, const Handle<IdleMinerObject>& object, int workerIndex,
                       std::int64_t now);
    void CreateProcess(const Handle<IdleMinerObject>& object, int workerIndex, std::int64_t now);
    void FreeWorker(const Ref<MiningProcess>& process);
    void RemoveProcess(const Ref<MiningProcess>& process);
    void CompleteOrphan(const Ref<MiningProcess>& process, bool fireEvents);
    bool IsValidWorker(int workerIndex) const;
    /// The ores' labels follow the workers: the arena raises its availability event.
    void TellOresWorkersMoved();
};

}
