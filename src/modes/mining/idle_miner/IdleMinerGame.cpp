/*
 * Holds the workers of the running mine and moves the mine on every frame. Initialize wraps the
 * saved worker states in workers and hands them to the animator; EachFrame then ticks the pending
 * visuals and the mining controller, which it reaches through IdleMiner::Active. The queries join
 * the workers held here, the controller's processes and the arena's objects, with the process's
 * ObjectId and WorkerIndex as the links. The static queries answer none or false without a running
 * mine.
 */
#include "modes/mining/idle_miner/IdleMinerGame.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/ArenaInitializer.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerAnalytics.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerChest.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"

namespace game {

DESCRIBE(IdleMinerGame, Component) {}

Handle<IdleMinerGame> IdleMinerGame::Active;

// Clears the static handle, so that nothing finds a mine from before the reset through it.
ON_RESET {
    IdleMinerGame::Active = nullptr;
}

void IdleMinerGame::Initialize(Handle<IdleMinerArena> arena, const std::vector<Ref<WorkerState>>& workerStates) {
    Active = this;
    Arena = arena;
    // Emptied first, so that a second call replaces the workers instead of adding to them.
    // Position in this list is the worker index that processes and views use, so the order of the
    // saved states must be kept.
    Workers.clear();
    const Ref<IdleMinerConfig> config = IdleMiner::Component() ? IdleMiner::Component()->Config() : nullptr;
    // Stops at the shorter of the two limits: states beyond MaxWorkers get no worker, and a short
    // list gives fewer workers.
    for (size_t i = 0; i < static_cast<size_t>(IdleMiner::MaxWorkers) && i < workerStates.size(); ++i) {
        Workers.push_back(New<IdleMinerWorker>(workerStates[i], config));
    }
    WorkerAnimator = New<IdleMinerWorkerAnimator>();
    // Comes last because the animator takes the filled worker list.
    WorkerAnimator->Initialize(Arena, Workers);
}

void IdleMinerGame::WhenDestroyed() {
    // Only the instance that is still registered clears the handle; if a newer one has called
    // Initialize in the meantime, its registration stays.
    if (Active == Handle<IdleMinerGame>(this)) {
        Active = nullptr;
    }
}

void IdleMinerGame::EachFrame() {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!root) {
        return;
    }
    // Within a frame the pending visuals come before the mining tick. Once none are pending, this
    // costs only the check.
    if (root->Initializer && root->Initializer->PendingVisuals) {
        root->Initializer->TickPendingVisuals();
    }
    if (root->Mining) {
        root->Mining->Tick(Time::Delta());
    }
}

// --- Processes and objects ------------------------------------------------------------------------------------------

Handle<IdleMinerOre> IdleMinerGame::GetOreForProcess(const Ref<MiningProcess>& process) const {
    if (!process || process->ObjectId.empty() || !Arena) {
        return nullptr;
    }
    // The cast gives none when the id belongs to a chest or an obstacle, or when the arena finds
    // no object for it.
    return Cast<IdleMinerOre>(Arena->GetObjectById(process->ObjectId).Get());
}

Ref<MiningProcess> IdleMinerGame::FindProcessForObject(const Handle<IdleMinerObject>& object) {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!root || !root->Mining) {
        return nullptr;
    }
    return root->Mining->FindProcessForObject(object);
}

bool IdleMinerGame::CanStartMining(const Handle<IdleMinerObject>& object) {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    return root && root->Accessibility && root->Accessibility->CanStartMining(object);
}

bool IdleMinerGame::IsObjectAvailableToMine(const Handle<IdleMinerObject>& object) {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    return root && root->Accessibility && root->Accessibility->IsObjectAvailableToMine(object);
}

// --- Workers --------------------------------------------------------------------------------------------------------

bool IdleMinerGame::IsWorkerBusy(int workerIndex) const {
    // An index without a worker reads as not busy, so a caller that wants to use a free worker has
    // to check the index itself.
    if (workerIndex < 0 || workerIndex >= static_cast<int>(Workers.size())) {
        return false;
    }
    return Workers[static_cast<size_t>(workerIndex)]->IsBusy();
}

bool IdleMinerGame::AreAllWorkersBusy() const {
    bool anyUnlocked = false;
    for (const Ref<IdleMinerWorker>& worker : Workers) {
        if (!worker->State()->IsUnlocked) {
            continue;
        }
        anyUnlocked = true;
        if (!worker->IsBusy()) {
            return false;
        }
    }
    // With no unlocked worker the answer is false, so "not all busy" does not prove that a worker
    // is free.
    return anyUnlocked;
}

Handle<IdleMinerObject> IdleMinerGame::GetWorkerTargetObject(int workerIndex) const {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!root || !root->Mining) {
        return nullptr;
    }
    return GetOreForProcess(root->Mining->GetByWorker(workerIndex));
}

IdleMinerGame::WorkerAvailabilityInfo
IdleMinerGame::AnalyzeWorkerAvailability(const Handle<IdleMinerObject>& object) const {
    WorkerAvailabilityInfo info;
    const IdleMinerOre* ore = Cast<IdleMinerOre>(object.Get());
    if (!ore || Workers.empty()) {
        return info;
    }
    // An ore's required level already includes its own level, so it can be compared with the
    // worker's level directly.
    const int required = ore->MinWorkerLevel();
    for (const Ref<IdleMinerWorker>& worker : Workers) {
        const WorkerState& state = *worker->State();
        if (!state.IsUnlocked || state.Level < required) {
            continue;
        }
        info.HasQualifiedWorker = true;
        if (!worker->IsBusy()) {
            info.HasFreeQualifiedWorker = true;
            info.BestFreeWorkerLevel = std::max(info.BestFreeWorkerLevel, state.Level);
        }
    }
    // The wait for a worker matters only when qualified workers exist and all of them are busy. In
    // the other cases ShortestProcess stays empty, which callers can use to tell them apart.
    if (!info.HasQualifiedWorker || info.HasFreeQualifiedWorker || !IdleMiner::Active || !IdleMiner::Active->Mining) {
        return info;
    }
    const std::int64_t now = IdleMiner::Component() ? TimeComponent::Timestamp() : 0;
    float shortest = 0.0f;
    for (const Ref<MiningProcess>& process : IdleMiner::Active->Mining->ActiveProcesses()) {
        const int index = process->WorkerIndex;
        if (index < 0 || index >= static_cast<int>(Workers.size())) {
            continue;
        }
        const WorkerState& state = *Workers[static_cast<size_t>(index)]->State();
        // A process counts only if its worker could take this ore afterwards. For an ore that
        // needs level 3, a level-2 worker done in 10 s is passed over for a level-4 worker done in
        // 60 s.
        if (!state.IsUnlocked || state.Level < required) {
            continue;
        }
        const float remaining = process->GetRemainingTime(now);
        // The empty ShortestProcess marks the first candidate, so the starting 0 in shortest is
        // never compared. On a tie the earlier process stays.
        if (!info.ShortestProcess || remaining < shortest) {
            info.ShortestProcess = process;
            info.ShortestProcessWorkerLevel = state.Level;
            shortest = remaining;
        }
    }
    return info;
}

void IdleMinerGame::CollectChest(const Handle<IdleMinerChest>& chest) {
    if (!chest || !Arena) {
        return;
    }
    // Asked before OnObjectCleared changes the board.
    if (Arena->IsFinalRewardObject(chest)) {
        IdleMinerAnalytics::SendFinalRewardCollected();
    }
    Arena->OnObjectCleared(chest);
}

Handle<engine::Transform> IdleMinerGame::GetBestWorkerTransform() const {
    int bestIdle = -1;
    int bestBusy = -1;
    for (int i = 0; i < static_cast<int>(Workers.size()); ++i) {
        const WorkerState& state = *Workers[static_cast<size_t>(i)]->State();
        if (!state.IsUnlocked || state.Level <= 0) {
            continue;
        }
        // The reference picks which of the two running bests this worker competes for, so idle and
        // busy workers are never compared with each other. An idle level-2 worker therefore wins
        // over a busy level-5 one.
        int& best = Workers[static_cast<size_t>(i)]->IsBusy() ? bestBusy : bestIdle;
        // The strict comparison keeps the lower index when levels are equal.
        if (best < 0 || state.Level > Workers[static_cast<size_t>(best)]->State()->Level) {
            best = i;
        }
    }
    const int chosen = bestIdle >= 0 ? bestIdle : bestBusy;
    if (chosen < 0) {
        return nullptr;
    }
    const Handle<IdleMinerWorkerView> view = WorkerAnimator ? WorkerAnimator->GetWorkerView(chosen) : nullptr;
    return view ? Handle<engine::Transform>(view->GetTransform()) : nullptr;
}

}
