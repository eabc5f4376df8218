/*
 * Bridges the saved model and the loaded scene in two phases. The two static steps fill in missing
 * worker and arena records and must run before the arena loads, because loading reads them. Run
 * then works on the live arena: it puts the views on their cells, hooks up the camera and passes
 * the state of running processes on to their objects. Work animations come later: Run arms a frame
 * countdown, TickPendingVisuals runs it down, and RestoreWorkerVisuals starts them. Workers are
 * matched by index and objects by id, and whatever finds no match is skipped.
 */
#include "modes/mining/idle_miner/ArenaInitializer.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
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
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"

#include <algorithm>

namespace game {

// --- Before the arena loads -----------------------------------------------------------------------------------------

void ArenaInitializer::InitializeWorkerStates(IdleMinerComponent& component) {
    std::vector<Ref<WorkerState>>& workers = component.ModelData().Workers;
    // Only an empty list is given its size here. The loop below fills null slots whether they come
    // from this line or from the save.
    if (workers.empty()) {
        workers.assign(static_cast<size_t>(IdleMiner::MaxWorkers), nullptr);
    }
    for (Ref<WorkerState>& worker : workers) {
        // A saved worker keeps its level and position and is merely unlocked.
        if (worker) {
            worker->IsUnlocked = true;
            continue;
        }
        worker = New<WorkerState>();
        worker->Level = 1;
        worker->IsUnlocked = true;
    }
    // Runs last so that fresh workers catch up too: a saved level of 4 beside a new worker at 1
    // ends as 4 and 4.
    SyncWorkersToMaxLevel(workers);
}

// All workers of the mine share the highest level.
void ArenaInitializer::SyncWorkersToMaxLevel(const std::vector<Ref<WorkerState>>& workers) {
    // Every entry is dereferenced, so null slots have to be filled before this is called.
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
    // Any saved record ends the step, so an existing CurrentArenaIndex is kept as it is;
    // IdleMiner::CheckSetup tests its range afterwards.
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
    // With no process running there is nothing to animate, and the countdown stays unarmed at -1.
    if (Mining && !Mining->ActiveProcesses().empty()) {
        PendingVisuals = true;
        VisualsDelayFrames = RestoreVisualsDelayFrames;
    }
}

// A worker never placed starts beside the entrance.
void ArenaInitializer::InitializeWorkerViews() {
    for (const Handle<IdleMinerWorkerView>& view : EnsureWorkerViewsExist()) {
        const int index = view->WorkerIndex;
        // The index comes from the view in the scene. One outside the worker list leaves the view
        // uninitialized rather than reading past the end.
        if (index < 0 || index >= static_cast<int>(Workers.size())) {
            continue;
        }
        view->Initialize(index);
        WorkerState& state = *Workers[static_cast<size_t>(index)]->State();
        if (!state.IsUnlocked) {
            continue;
        }
        // A saved position wins over the spawn cell, so a worker returns to where it stood.
        if (!state.WasPlaced()) {
            state.PlaceAt(Arena->GetWorkerSpawnPosition(index));
        }
        // There is no old cell to free, because the board was laid anew by the arena's Load.
        Arena->SetWorkerPosition(index, std::nullopt, state.Position);
        view->TeleportTo(Arena->CellToWorld(state.Position));
        view->SetVisible(true);
    }
}

// Counts the views first and returns at once when there are MaxWorkers of them, whatever their
// indices. Inactive views are included, so a hidden one is not made a second time.
std::vector<Handle<IdleMinerWorkerView>> ArenaInitializer::EnsureWorkerViewsExist() {
    std::vector<Handle<IdleMinerWorkerView>> views =
        Arena->GetComponentsInChildren<IdleMinerWorkerView>(Inactive::Include);
    if (views.size() >= static_cast<size_t>(IdleMiner::MaxWorkers)) {
        return views;
    }
    // The arena's own template takes precedence over the one in the configuration.
    Handle<SceneObject> workerTemplate = Arena->GetWorkerTemplate();
    if (!workerTemplate) {
        const IdleMinerConfig* config = IdleMiner::Config();
        workerTemplate = config ? config->WorkerTemplate : nullptr;
    }
    if (!workerTemplate) {
        Log::Warning("[IdleMiner] No WorkerPrefab assigned to Config or Arena! Workers will not be created.");
        return views;
    }
    Handle<engine::Transform> parent = Arena->GetWorkersContainer();
    if (!parent) {
        Log::Warning("[IdleMiner] No WorkersContainer in Arena! Using Arena transform.");
        parent = Arena->GetTransform();
    }
    for (int index = 0; index < IdleMiner::MaxWorkers; ++index) {
        // Gaps are found by index and not by count: with only a view for worker 1 present, just
        // worker 0 is made.
        const bool exists = std::any_of(views.begin(), views.end(), [index](const Handle<IdleMinerWorkerView>& view) {
            return view->WorkerIndex == index;
        });
        if (exists) {
            continue;
        }
        const Handle<SceneObject> copy = Instantiate(workerTemplate, parent);
        copy->SetName(engine::Format("Worker_{0}", index));
        Handle<IdleMinerWorkerView> view = copy->GetComponent<IdleMinerWorkerView>();
        if (!view) {
            Log::Error("[IdleMiner] The worker template has no IdleMinerWorkerView");
            continue;
        }
        view->WorkerIndex = index;
        views.push_back(view);
    }
    return views;
}

// A missing camera is only a warning, and the rest of Run goes on without it.
void ArenaInitializer::InitializeCameraSystem() {
    if (!Camera) {
        Log::Warning("[IdleMiner] Camera not found in launcher!");
        return;
    }
    Camera->Initialize(Arena, Game);
}

void ArenaInitializer::ReconnectActiveProcesses() {
    if (!Mining || Mining->ActiveProcesses().empty()) {
        return;
    }
    Mining->RebuildIndex();
    // A time of 0 means there is no clock to measure against, so objects are started below but get
    // no progress.
    const std::int64_t now = IdleMiner::Component() ? TimeComponent::Timestamp() : 0;
    int reconnected = 0;
    int failed = 0;
    for (const Ref<MiningProcess>& process : Mining->ActiveProcesses()) {
        // An object that was cleared or has left the scene is not found. Its process is counted as
        // failed and stays in the list.
        const Handle<IdleMinerObject> object = Arena->GetObjectById(process->ObjectId);
        if (!object) {
            Log::Warning("[ArenaInitializer] Could not find object with ID " + process->ObjectId + " for process " +
                         process->Id);
            failed += 1;
            continue;
        }
        reconnected += 1;
        // A paused process counts as reconnected, but its object is told neither of a start nor of
        // progress.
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
    // Armed with 3, the first three calls count down to 0 and the fourth restores. PendingVisuals
    // is not tested here: at -1 a call goes straight to the restoring, so the flag is for the
    // caller to check.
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
            // An ore can cover several cells, so the one to work on is picked relative to where
            // the worker stands.
            const Vector2Int cell =
                WorkerPlacement::GetClosestOccupiedCell(*ore, Workers[static_cast<size_t>(index)]->State()->Position);
            if (WorkerAnimator) {
                WorkerAnimator->StartWorkerWorkAnimation(index, cell);
            }
        }
    }
    // Cleared even when nothing could be started, so a failed restore is not tried again.
    PendingVisuals = false;
    VisualsDelayFrames = -1;
}

}
