/*
 * Runs mining processes from start to reward, tying together the saved process list, the workers'
 * states, the arena and the views. Start picks a worker and a cell, then creates a process or
 * resumes a paused one; Tick reports progress and completes what is due; SpeedUp and
 * RecalculateForWorker shift the start time and may complete at once. A process is recorded in the
 * active list, in ActiveProcessesDict and, while a worker is on it, in that worker's
 * CurrentProcessId, and the three must change together. Stop keeps the process in the list without
 * a worker, so that its progress can be taken up later.
 */
#include "modes/mining/idle_miner/MiningController.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/TimeComponent.h"
#include "meta/shop/Guid.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerAnalytics.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/WorkerMover.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

std::string CellText(Vector2Int cell) {
    return engine::Format("({0}, {1})", cell.X, cell.Y);
}

/// Whole seconds toward zero.
std::int64_t WholeSeconds(float seconds) {
    return static_cast<std::int64_t>(seconds);
}

}

// ActiveProcessesDict is not filled here. Processes already in the model need RebuildIndex, as
// Tick skips those the dictionary lacks.
MiningController::MiningController(Handle<IdleMinerArena> arena, Handle<IdleMinerGame> game,
                                   std::vector<Ref<IdleMinerWorker>> workers, Ref<IdleMinerComponent::Model> model)
    : Arena(arena), Game(game), Workers(std::move(workers)), Model(std::move(model)) {}

// --- Starting -------------------------------------------------------------------------------------------------------

void MiningController::Start(const Handle<IdleMinerObject>& object, std::int64_t now) {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!object || !root || !root->Accessibility || !root->Accessibility->CanStartMining(object)) {
        Log::Warning("Cannot start mining " + (object ? object->GetSceneObject().Name() : std::string("nothing")));
        return;
    }
    // The worker is chosen before the cell, by level first and by distance to the object's own
    // cell second.
    const Ref<IdleMinerWorker> worker = GetAvailableWorker(object->CellPosition);
    if (!worker) {
        Log::Error("No available worker found");
        return;
    }
    const int workerIndex = GetWorkerIndex(worker);
    // Worker and cell are both settled before a process is created or resumed, so giving up here
    // leaves nothing to undo.
    const PlacementResult placement = root->Placement->FindPositionForWorker(workerIndex, object);
    if (!placement.Success) {
        return;
    }
    // A paused process is still in the active list. Creating another would leave two for one
    // object and lose the fraction already mined.
    if (const Ref<MiningProcess> paused = FindPausedProcessForObject(object)) {
        ApplyPlacement(placement, workerIndex, object);
        ResumeProcess(paused, object, workerIndex, now);
        TellOresWorkersMoved();
        return;
    }
    CreateProcess(object, workerIndex, now);
    ApplyPlacement(placement, workerIndex, object);
    // CreateProcess appends, so the new process is the last one.
    const Ref<MiningProcess> process = ActiveProcesses().back();
    object->OnMiningStarted();
    OnMiningStarted.Raise(process);
    Log::Info(engine::Format(
        "[MiningController] Started mining {0} at {1} with worker {2}, duration: {3}s, startTime: {4}, "
        "completionTime: {5}",
        object->GetSceneObject().Name(), CellText(object->CellPosition), workerIndex, process->TotalDuration,
        process->StartTimestamp, process->StartTimestamp + WholeSeconds(process->TotalDuration)));
    TellOresWorkersMoved();
}

// A worker now busy on a cell, or one moved aside, may have closed or opened the only way to another ore.
void MiningController::TellOresWorkersMoved() {
    if (Arena) {
        Arena->NotifyAvailabilityChanged();
    }
}

// The index must be valid, as it is used unchecked; Start gets it from a worker taken out of the
// same list.
void MiningController::CreateProcess(const Handle<IdleMinerObject>& object, int workerIndex, std::int64_t now) {
    const Ref<IdleMinerWorker>& worker = Workers[static_cast<size_t>(workerIndex)];
    const IdleMinerOre* ore = Cast<IdleMinerOre>(object.Get());
    Ref<MiningProcess> process = New<MiningProcess>();
    process->Id = Guid::NewText();
    process->ObjectId = object->Id;
    process->WorkerIndex = workerIndex;
    process->StartTimestamp = now;
    // The duration is fixed for the worker's level at this moment, and a later level change
    // reaches it through RecalculateForWorker. Anything but an ore gets zero.
    process->TotalDuration = ore ? ore->GetMiningTime(worker->State()->Level) : 0.0f;
    process->IsCompleted = false;
    // List and dictionary are filled together here and emptied together in RemoveProcess. The
    // worker's id marks it busy, so ChooseBestFree passes it over from now on.
    ActiveProcesses().push_back(process);
    ActiveProcessesDict[process->Id] = process;
    worker->State()->CurrentProcessId = process->Id;
}

// The fraction already mined carries over; only the rest runs at the new worker's speed.
void MiningController::ResumeProcess(const Ref<MiningProcess>& process, const Handle<IdleMinerObject>& object,
                                     int workerIndex, std::int64_t now) {
    const Ref<IdleMinerWorker>& worker = Workers[static_cast<size_t>(workerIndex)];
    // Must be read first: the lines below overwrite the duration and the timestamps that tell how
    // far the mining got.
    const float progress = process->GetProgress(now);
    if (const IdleMinerOre* ore = Cast<IdleMinerOre>(object.Get())) {
        process->TotalDuration = ore->GetMiningTime(worker->State()->Level);
    }
    // Clears the moment of the pause that Stop recorded.
    process->StopTimestamp = 0;
    process->WorkerIndex = workerIndex;
    // The start is moved back so that the elapsed time matches the fraction: 0.5 done with a new
    // duration of 20 gives now - 10, leaving 10 seconds. The fraction of a second is dropped, so
    // 0.5 of 25 moves it back 12, not 12.5.
    process->StartTimestamp = now - WholeSeconds(progress * process->TotalDuration);
    worker->State()->CurrentProcessId = process->Id;
    object->OnMiningStarted();
    // Shows the earlier progress at once instead of waiting for the next Tick.
    if (progress > 0.0f) {
        object->OnMiningProgress(progress);
    }
    OnMiningStarted.Raise(process);
    Log::Info(
        engine::Format("[MiningController] Resumed mining {0} with worker {1}, progress: {2:P0}, new duration: {3}s",
                       object->GetSceneObject().Name(), workerIndex, progress, process->TotalDuration));
}

void MiningController::ApplyPlacement(const PlacementResult& placement, int workerIndex,
                                      const Handle<IdleMinerObject>& object) {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!placement.Success || !root || !root->Mover || !object) {
        return;
    }
    // Making room can mean shifting a neighbouring worker. It moves to its new cell before the
    // chosen worker is sent to the target cell.
    if (placement.HasDisplacePlan) {
        const DisplacePlan& plan = placement.Plan;
        const Vector2Int target = plan.NewCellForNeighbor;
        // Without an object of its own, the neighbour faces the way it travels, so its position is
        // read before the move.
        Vector2Int direction = target - Workers[static_cast<size_t>(plan.NeighborWorkerIndex)]->State()->Position;
        if (const Handle<IdleMinerObject> ownOre = Game->GetWorkerTargetObject(plan.NeighborWorkerIndex)) {
            // A neighbour with a target turns to the nearest cell of it: from (2,3) to an ore cell
            // at (2,4) the direction is (0,1).
            direction = WorkerPlacement::GetClosestOccupiedCell(*ownOre, target) - target;
        }
        root->Mover->Move(plan.NeighborWorkerIndex, target, direction);
    }
    const Vector2Int cell = placement.TargetCell;
    root->Mover->Move(workerIndex, cell, WorkerPlacement::GetClosestOccupiedCell(*object, cell) - cell);
}

// --- Every frame ----------------------------------------------------------------------------------------------------

void MiningController::Tick(float) {
    if (ActiveProcesses().empty()) {
        return;
    }
    const std::int64_t now = GetCurrentTimestamp();
    // Zero is how GetCurrentTimestamp says that there is no component; measuring progress against
    // it would be meaningless.
    if (now == 0) {
        Log::Warning("[MiningController] Tick: currentTimestamp is 0!");
        return;
    }
    // Backwards, so that a completed process leaves the list behind the walk; processes started by listeners of the
    // completion wait for the next frame.
    const std::vector<Ref<MiningProcess>> processes = ActiveProcesses();
    // The walk goes over a copy because CompleteInternal erases from the live list, which would
    // invalidate its iterators. The copy's Refs also keep each process alive until the walk ends.
    for (auto each = processes.rbegin(); each != processes.rend(); ++each) {
        const Ref<MiningProcess>& process = *each;
        if (!ActiveProcessesDict.Contains(process->Id)) {
            continue;  // A listener of an earlier completion in this walk already ended it.
        }
        const float progress = process->GetProgress(now);
        if (process->CheckCompletion(now)) {
            Log::Info("[MiningController] Completing process " + process->Id.substr(0, 8));
            CompleteInternal(process, true);
            continue;
        }
        if (const Handle<IdleMinerOre> ore = Game->GetOreForProcess(process)) {
            ore->OnMiningProgress(progress);
        }
    }
}

// --- Completing -----------------------------------------------------------------------------------------------------

void MiningController::Complete(const Ref<MiningProcess>& process, std::int64_t) {
    // Completes at once, without checking that the time is up; the timestamp is not used.
    CompleteInternal(process, true);
}

// The order matters to listeners: the process is marked completed, its worker freed and its entry
// removed before the events are raised, so they find a consistent state and may start new mining.
// Without events the arena is still updated and the reward still dropped.
void MiningController::CompleteInternal(const Ref<MiningProcess>& process, bool fireEvents) {
    if (!process) {
        return;
    }
    const Handle<IdleMinerObject> object = Arena->GetObjectById(process->ObjectId);
    // Tested on the general object, before the ore is looked up, so a final reward that is not an
    // ore is reported too.
    if (object && Arena->IsFinalRewardObject(object)) {
        IdleMinerAnalytics::SendFinalRewardCollected();
    }
    const Handle<IdleMinerOre> ore = Game->GetOreForProcess(process);
    if (!ore) {
        CompleteOrphan(process, fireEvents);
        return;
    }
    // From here on SpeedUp and Stop ignore the process, even when a listener calls them during the
    // completion.
    process->IsCompleted = true;
    // Picked while the ore is still in place, but dropped only after the arena has cleared it. An
    // ore without a pick is cleared all the same and leaves no drop.
    const std::optional<RewardPick> pick = ore->PickReward();
    FreeWorker(process);
    RemoveProcess(process);
    if (fireEvents) {
        ore->OnMiningCompleted();
    }
    Arena->OnObjectCleared(ore);
    if (pick) {
        Arena->SpawnRewardDrop(ore, pick->RewardId, pick->Reward);
    }
    ore->OnRewardsCollected();
    if (fireEvents) {
        OnMiningCompleted.Raise(process);
        OnAvailabilityChanged.Raise();
    }
    Log::Info(engine::Format("Completed mining {0} at {1}", ore->GetSceneObject().Name(), CellText(ore->CellPosition)));
}

// Ends a process for which no ore is found. There is no reward and no OnMiningCompleted, only a
// freed worker, which is why availability is still announced. Left in the list, it would come up
// again in every Tick.
void MiningController::CompleteOrphan(const Ref<MiningProcess>& process, bool fireEvents) {
    Log::Warning("Mining process " + process->Id + " has no target object — cleaning up orphan");
    FreeWorker(process);
    RemoveProcess(process);
    process->IsCompleted = true;
    if (fireEvents) {
        OnAvailabilityChanged.Raise();
    }
}

// The view goes idle with or without events: a worker freed by the catch-up after an absence would otherwise stand
// swinging at the empty cell of the ore it finished.
void MiningController::FreeWorker(const Ref<MiningProcess>& process) {
    // A paused process has the index -1 and no worker to free.
    if (!IsValidWorker(process->WorkerIndex)) {
        return;
    }
    Workers[static_cast<size_t>(process->WorkerIndex)]->State()->CurrentProcessId.clear();
    if (Game && Game->WorkerAnimator) {
        Game->WorkerAnimator->SetWorkerViewIdle(process->WorkerIndex);
    }
}

// The argument must not be a reference to an element of the live list: the erase would shift
// another process into its place before the Id is read for the dictionary. Tick passes elements of
// its copy. A process that is not in the list is tolerated.
void MiningController::RemoveProcess(const Ref<MiningProcess>& process) {
    std::vector<Ref<MiningProcess>>& processes = ActiveProcesses();
    const auto found = std::find(processes.begin(), processes.end(), process);
    if (found != processes.end()) {
        processes.erase(found);
    }
    ActiveProcessesDict.Remove(process->Id);
}

// --- Speeding up, stopping, recalculating ---------------------------------------------------------------------------

void MiningController::SpeedUp(const Ref<MiningProcess>& process, std::int32_t costPaid, std::int64_t now) {
    if (!process || process->IsCompleted || process->IsPaused()) {
        return;
    }
    // Backdates the start by a full duration: 30 seconds at time 1000 gives a start of 970. The
    // cost is only logged, so no coins are taken here.
    process->StartTimestamp = now - WholeSeconds(process->TotalDuration);
    Log::Info(engine::Format("Sped up mining for {0} coins", costPaid));
    // If the check does not pass yet, the process stays in the list and Tick completes it later.
    if (process->CheckCompletion(now)) {
        CompleteInternal(process, true);
    }
}

void MiningController::Stop(const Ref<MiningProcess>& process) {
    if (!process || process->IsCompleted || process->IsPaused()) {
        return;
    }
    process->StopTimestamp = GetCurrentTimestamp();
    // Must come before the index is reset, since FreeWorker finds the worker through it.
    FreeWorker(process);
    // The process belongs to nobody now but stays in the active list, where
    // FindPausedProcessForObject picks it up when Start is called on the object again, perhaps
    // with another worker.
    process->WorkerIndex = -1;
    if (const Handle<IdleMinerOre> ore = Game->GetOreForProcess(process)) {
        ore->OnMiningStopped();
    }
    OnMiningStopped.Raise(process);
    OnAvailabilityChanged.Raise();
    TellOresWorkersMoved();
    Log::Info(engine::Format("[MiningController] Stopped mining {0}, progress: {1:P0}", process->ObjectId,
                             process->GetProgress(process->StopTimestamp)));
}

// Applies the worker's present level to the process it is on, keeping the fraction done. Half of
// 20 seconds with a new duration of 16 puts the start at now - 8, leaving 8 seconds instead of 10.
void MiningController::RecalculateForWorker(int workerIndex) {
    const Ref<MiningProcess> process = GetByWorker(workerIndex);
    if (!process) {
        return;
    }
    const Handle<IdleMinerOre> ore = Game->GetOreForProcess(process);
    if (!ore) {
        return;
    }
    const std::int64_t now = GetCurrentTimestamp();
    // Taken before the duration changes, and clamped so that the new start lies between now and
    // one full duration ago.
    const float progress = std::clamp(process->GetProgress(now), 0.0f, 1.0f);
    process->TotalDuration = ore->GetMiningTime(Workers[static_cast<size_t>(workerIndex)]->State()->Level);
    process->StartTimestamp = now - WholeSeconds(progress * process->TotalDuration);
    if (process->CheckCompletion(now)) {
        CompleteInternal(process, true);
    }
}

// Finds the worker a new cell beside the ore of the given process. The process itself is not
// changed, and on any failure the worker stays where it is.
void MiningController::RecalculateWorkerPosition(int workerIndex, const std::string& processId) {
    if (!IsValidWorker(workerIndex)) {
        Log::Warning(engine::Format("[MiningController] Invalid worker index: {0}", workerIndex));
        return;
    }
    const Ref<MiningProcess>* process = ActiveProcessesDict.Find(processId);
    if (!process) {
        Log::Warning("[MiningController] Process not found: " + processId);
        return;
    }
    const Handle<IdleMinerOre> ore = Game->GetOreForProcess(*process);
    if (!ore) {
        Log::Warning("[MiningController] Process has no target object");
        return;
    }
    const Ref<IdleMiner>& root = IdleMiner::Active;
    const PlacementResult placement =
        root && root->Placement ? root->Placement->FindPositionForWorker(workerIndex, ore) : PlacementResult{};
    if (!placement.Success) {
        // These messages count workers from 1, while the calls use the index from 0.
        Log::Warning(engine::Format("[MiningController] No free adjacent cell for worker {0}, keeping current position",
                                    workerIndex + 1));
        return;
    }
    ApplyPlacement(placement, workerIndex, ore);
    TellOresWorkersMoved();
    Log::Info(engine::Format("[MiningController] Recalculated worker {0} position: {1}", workerIndex + 1,
                             CellText(placement.TargetCell)));
}

// --- Questions ------------------------------------------------------------------------------------------------------

std::int64_t MiningController::GetCurrentTimestamp() const {
    if (!IdleMiner::Component()) {
        Log::Error("[MiningController] IdleMiner.Component is null!");
        return 0;
    }
    return TimeComponent::Timestamp();
}

// A paused process does not count, though it is still in the active list.
bool MiningController::IsObjectBeingMined(const Handle<IdleMinerObject>& object) const {
    if (!object) {
        return false;
    }
    for (const Ref<MiningProcess>& process : ActiveProcesses()) {
        if (process->ObjectId == object->Id && !process->IsPaused()) {
            return true;
        }
    }
    return false;
}

// Active processes, paused ones included, come before completed ones, so a finished process is
// returned only when no active one matches. Callers must expect either kind; SpeedUp and Stop
// return early on a completed one.
Ref<MiningProcess> MiningController::FindProcessForObject(const Handle<IdleMinerObject>& object) const {
    if (!object) {
        return nullptr;
    }
    for (const Ref<MiningProcess>& process : ActiveProcesses()) {
        if (process->ObjectId == object->Id) {
            return process;
        }
    }
    for (const Ref<MiningProcess>& process : CompletedProcesses()) {
        if (process->ObjectId == object->Id) {
            return process;
        }
    }
    return nullptr;
}

Ref<MiningProcess> MiningController::FindPausedProcessForObject(const Handle<IdleMinerObject>& object) const {
    if (!object) {
        return nullptr;
    }
    for (const Ref<MiningProcess>& process : ActiveProcesses()) {
        if (process->ObjectId == object->Id && process->IsPaused()) {
            return process;
        }
    }
    return nullptr;
}

Ref<MiningProcess> MiningController::GetByWorker(int workerIndex) const {
    if (!IsValidWorker(workerIndex)) {
        return nullptr;
    }
    // Goes by the id in the worker's state, not by the processes' WorkerIndex. An id that is no
    // longer in the dictionary gives null, as an idle worker does.
    const std::string& id = Workers[static_cast<size_t>(workerIndex)]->State()->CurrentProcessId;
    if (id.empty()) {
        return nullptr;
    }
    const Ref<MiningProcess>* process = ActiveProcessesDict.Find(id);
    return process ? *process : nullptr;
}

Ref<IdleMinerWorker> MiningController::GetAvailableWorker(Vector2Int cell) const {
    return IdleMinerWorker::ChooseBestFree(Workers, cell);
}

// Compares the Refs, not the workers' contents; -1 for a worker that is not in this list.
int MiningController::GetWorkerIndex(const Ref<IdleMinerWorker>& worker) const {
    const auto found = std::find(Workers.begin(), Workers.end(), worker);
    return found == Workers.end() ? -1 : static_cast<int>(found - Workers.begin());
}

bool MiningController::IsValidWorker(int workerIndex) const {
    return workerIndex >= 0 && workerIndex < static_cast<int>(Workers.size());
}

// Needed whenever the active list was filled by anything but CreateProcess. Until then Tick passes
// over the unindexed processes and GetByWorker does not find them.
void MiningController::RebuildIndex() {
    ActiveProcessesDict.clear();
    for (const Ref<MiningProcess>& process : ActiveProcesses()) {
        ActiveProcessesDict[process->Id] = process;
    }
}

}
