#include "modes/mining/idle_miner/ArenaInitializer.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"

#include <algorithm>

namespace game {

// --- Before the arena loads -----------------------------------------------------------------------------------------

void ArenaInitializer::InitializeWorkerStates(IdleMinerComponent& component) {
    std::vector<Ref<WorkerState>>& workers = component.ModelData().Workers;
    if (workers.empty()) {
        workers.assign(static_cast<size_t>(IdleMiner::MaxWorkers), nullptr);
    }
    for (Ref<WorkerState>& worker : workers) {
        if (worker) {
            worker->IsUnlocked = true;
            continue;
        }
        worker = New<WorkerState>();
        worker->Level = 1;
        worker->IsUnlocked = true;
    }
    // All workers of the mine share the highest level.
    int maxLevel = 1;
    for (const Ref<WorkerState>& worker : workers) {
        maxLevel = std::max(maxLevel, worker->Level);
    }
    if (maxLevel < 2) {
        return;
    }
    for (const Ref<WorkerState>& worker : workers) {
        worker->Level = maxLevel;
    }
}

void ArenaInitializer::InitializeArenaData(IdleMinerComponent& component) {
    IdleMinerComponent::Model& model = component.ModelData();
    if (!model.Arenas.empty()) {
        return;
    }
    Ref<ArenaData> first = New<ArenaData>();
    first->ConfigIndex = 0;
    first->CurrentDepth = 0;
    model.Arenas.push_back(first);
    model.CurrentArenaIndex = 0;
    Log::Info("[IdleMiner] Created first arena (objects will be initialized from scene)");
}

// --- After it loaded ------------------------------------------------------------------------------------------------

void ArenaInitializer::Run() {
    InitializeWorkerViews();
    InitializeCameraSystem();
    ReconnectActiveProcesses();
    if (Mining && !Mining->ActiveProcesses().empty()) {
        PendingVisuals = true;
        VisualsDelayFrames = RestoreVisualsDelayFrames;
    }
}

void ArenaInitializer::InitializeWorkerViews() {
    EnsureWorkerViewsExist();
    for (int index = 0; index < static_cast<int>(Workers.size()); ++index) {
        WorkerState& state = *Workers[static_cast<size_t>(index)]->State();
        // TODO(feature): the worker's view is initialised with its index, teleported and shown, once the worker
        // views exist.
        if (!state.IsUnlocked) {
            continue;
        }
        if (state.Position == Vector2Int{}) {
            state.Position = Arena->GetWorkerSpawnPosition(index);
        }
        Arena->SetWorkerPosition(index, std::nullopt, state.Position);
    }
}

void ArenaInitializer::EnsureWorkerViewsExist() {
    // TODO(feature): find the scene's worker views and instantiate the missing ones from the arena's or the
    // configuration's worker template under the workers container, once the worker views exist.
}

void ArenaInitializer::InitializeCameraSystem() {
    if (!Camera) {
        Log::Warning("[IdleMiner] Camera not found in launcher!");
        return;
    }
    // TODO(feature): Camera->Initialize(Arena, Game), once the idle miner's camera exists.
}

void ArenaInitializer::ReconnectActiveProcesses() {
    if (!Mining || Mining->ActiveProcesses().empty()) {
        return;
    }
    Mining->RebuildIndex();
    const std::int64_t now = IdleMiner::Component() ? TimeComponent::Timestamp() : 0;
    int reconnected = 0;
    int failed = 0;
    for (const Ref<MiningProcess>& process : Mining->ActiveProcesses()) {
        const Handle<IdleMinerObject> object = Arena->GetObjectById(process->ObjectId);
        if (!object) {
            Log::Warning("[ArenaInitializer] Could not find object with ID " + process->ObjectId + " for process " +
                         process->Id);
            failed += 1;
            continue;
        }
        reconnected += 1;
        if (process->IsPaused()) {
            continue;
        }
        object->OnMiningStarted();
        if (now > 0) {
            object->OnMiningProgress(process->GetProgress(now));
        }
    }
    Log::Info(engine::Format("[ArenaInitializer] Reconnected {0} active processes, {1} failed", reconnected, failed));
}

// --- The deferred work animations -----------------------------------------------------------------------------------

void ArenaInitializer::TickPendingVisuals() {
    if (VisualsDelayFrames > 0) {
        VisualsDelayFrames -= 1;
        return;
    }
    RestoreWorkerVisuals();
}

void ArenaInitializer::RestoreWorkerVisuals() {
    if (Mining && Game) {
        for (const Ref<MiningProcess>& process : Mining->ActiveProcesses()) {
            const int index = process->WorkerIndex;
            if (index < 0 || index >= static_cast<int>(Workers.size())) {
                continue;
            }
            const Handle<IdleMinerOre> ore = Game->GetOreForProcess(process);
            if (!ore) {
                continue;
            }
            const Vector2Int cell =
                WorkerPlacement::GetClosestOccupiedCell(*ore, Workers[static_cast<size_t>(index)]->State()->Position);
            // TODO(feature): WorkerAnimator->StartWorkerWorkAnimation(index, cell), once the worker views exist.
            (void)cell;
        }
    }
    PendingVisuals = false;
    VisualsDelayFrames = -1;
}

}
