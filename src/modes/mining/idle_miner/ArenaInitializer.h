#pragma once

#include "engine/object/Object.h"
#include "engine/scene/SceneItem.h"

#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerCamera;
class IdleMinerComponent;
class IdleMinerGame;
class IdleMinerWorker;
class IdleMinerWorkerAnimator;
class IdleMinerWorkerView;
class MiningController;
class WorkerPlacement;
class WorkerState;

/// Restores the running mine from the saved model at scene start: the worker slots and the first arena record before
/// the arena loads, then the worker views on their cells, the camera, the ores' progress, and, three frames later, the
/// workers' work animations.
class ArenaInitializer final : public Object {
public:
    static constexpr int RestoreVisualsDelayFrames = 3;

    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerGame> Game;
    Handle<IdleMinerCamera> Camera;
    Ref<MiningController> Mining;
    Ref<WorkerPlacement> Placement;
    std::vector<Ref<IdleMinerWorker>> Workers;
    Ref<IdleMinerWorkerAnimator> WorkerAnimator;
    bool PendingVisuals = false;
    int VisualsDelayFrames = -1;  ///< -1 while nothing is pending.

    /// Two unlocked workers that share the highest saved level.
    static void InitializeWorkerStates(IdleMinerComponent& component);
    /// The first arena record when there is none.
    static void InitializeArenaData(IdleMinerComponent& component);

    void Run();
    /// Counts the pending frames down and restores the work animations when they are over.
    void TickPendingVisuals();
    void RestoreWorkerVisuals();

private:
    static void SyncWorkersToMaxLevel(const std::vector<Ref<WorkerState>>& workers);
    void InitializeWorkerViews();
    /// The worker views of the arena, the missing ones made from the worker template.
    std::vector<Handle<IdleMinerWorkerView>> EnsureWorkerViewsExist();
    void InitializeCameraSystem();
    void ReconnectActiveProcesses();
};

}
