#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerChest;
class IdleMinerObject;
class IdleMinerOre;
class IdleMinerWorker;
class IdleMinerWorkerAnimator;
class MiningProcess;
class WorkerState;

/// The per-frame driver of the running mine, on the arena's object: it holds the two workers over their saved states,
/// restores the work animations a few frames after start, ticks the mining controller every frame, and answers the
/// views' questions about workers and processes.
class IdleMinerGame final : public Component {
public:
    /// What the workers can do for one ore.
    struct WorkerAvailabilityInfo {
        bool HasFreeQualifiedWorker = false;  ///< An unlocked idle worker of at least the ore's level.
        bool HasQualifiedWorker = false;      ///< The same, idle or busy.
        std::int32_t BestFreeWorkerLevel = 0;
        std::int32_t ShortestProcessWorkerLevel = 0;
        Ref<MiningProcess> ShortestProcess;  ///< Only when every qualified worker is busy: the one ending first.
    };

    /// Set by Initialize; empty outside the scene.
    static Handle<IdleMinerGame> Active;

    Handle<IdleMinerArena> Arena;
    std::vector<Ref<IdleMinerWorker>> Workers;
    Ref<IdleMinerWorkerAnimator> WorkerAnimator;

    void Initialize(Handle<IdleMinerArena> arena, const std::vector<Ref<WorkerState>>& workerStates);
    const std::vector<Ref<IdleMinerWorker>>& GetWorkers() const { return Workers; }

    /// The ore that the process mines; none for anything else.
    Handle<IdleMinerOre> GetOreForProcess(const Ref<MiningProcess>& process) const;
    static Ref<MiningProcess> FindProcessForObject(const Handle<IdleMinerObject>& object);
    static bool CanStartMining(const Handle<IdleMinerObject>& object);
    static bool IsObjectAvailableToMine(const Handle<IdleMinerObject>& object);
    bool IsWorkerBusy(int workerIndex) const;
    /// At least one worker is unlocked and every unlocked one is busy.
    bool AreAllWorkersBusy() const;
    /// The ore of the worker's process; none for an idle worker.
    Handle<IdleMinerObject> GetWorkerTargetObject(int workerIndex) const;
    WorkerAvailabilityInfo AnalyzeWorkerAvailability(const Handle<IdleMinerObject>& object) const;
    /// The player opened the chest: it leaves the board.
    void CollectChest(const Handle<IdleMinerChest>& chest);
    /// The worker view for the camera to start on: the best idle worker, else the best busy one.
    Handle<engine::Transform> GetBestWorkerTransform() const;

private:
    void EachFrame() override;
    void WhenDestroyed() override;
};

}
