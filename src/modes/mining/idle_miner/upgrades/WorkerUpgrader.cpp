/*
 * Sells levels either to one worker or to the whole crew. Both paths check first, read the price,
 * spend the coins and only then raise levels, so a refused payment leaves the workers untouched.
 * Afterwards they report to analytics and the leaderboard, re-time the running work through the
 * mining controller and update the views. Workers and views are matched by index, and a null
 * worker, a missing view or an absent camera is passed over.
 */
#include "modes/mining/idle_miner/upgrades/WorkerUpgrader.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerAnalytics.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"

#include <limits>

namespace game {

WorkerUpgrader::WorkerUpgrader(std::vector<Ref<IdleMinerWorker>> workers, Ref<IdleMinerWorkerAnimator> workerAnimator)
    : Workers(std::move(workers)), WorkerAnimator(std::move(workerAnimator)) {}

// A null entry costs 0 as well, so the price alone does not tell whether a worker can be bought;
// CanUpgradeWorker tests the entry too.
int WorkerUpgrader::GetWorkerUpgradeCost(int workerIndex) const {
    if (workerIndex < 0 || workerIndex >= static_cast<int>(Workers.size()) || !Workers[workerIndex]) {
        return 0;
    }
    return Workers[workerIndex]->GetUpgradeCost();
}

bool WorkerUpgrader::CanUpgradeWorker(int workerIndex) const {
    if (workerIndex < 0 || workerIndex >= static_cast<int>(Workers.size()) || !Workers[workerIndex]) {
        return false;
    }
    const IdleMinerComponent* component = IdleMinerComponent::Current();
    return component && Workers[workerIndex]->State()->IsUnlocked &&
           component->Coins() >= GetWorkerUpgradeCost(workerIndex);
}

// Worker 0 stands for the crew: its entry must exist, and its price is the whole price. Unlike
// CanUpgradeWorker, this does not ask whether a worker is unlocked.
bool WorkerUpgrader::CanUpgradeAllWorkers() const {
    const IdleMinerComponent* component = IdleMinerComponent::Current();
    return component && !Workers.empty() && Workers[0] && component->Coins() >= GetWorkerUpgradeCost(0);
}

void WorkerUpgrader::UpgradeAllWorkers() {
    if (!CanUpgradeAllWorkers()) {
        return;
    }
    IdleMinerComponent* component = IdleMinerComponent::Current();
    // Read before the levels rise, so the log names the sum that was really spent.
    const int price = GetWorkerUpgradeCost(0);
    if (!component->SpendCoins(price)) {
        return;
    }
    for (int index = 0; index < static_cast<int>(Workers.size()); ++index) {
        if (!Workers[index]) {
            continue;
        }
        // The level goes up first, because ShowLevel reads it back from the worker's state. Locked
        // workers are raised too.
        Workers[index]->Upgrade();
        RecalculateProcess(index);
        ShowLevel(index);
    }
    // Workers[0] cannot be null here: CanUpgradeAllWorkers has tested it.
    const int newLevel = Workers[0]->State()->Level;
    IdleMinerAnalytics::SendWorkersLvlUp(newLevel, component->InAppCoins());
    component->ReportMaxWorkerLevel(Workers);
    FocusCameraOnNearestWorker();
    Log::Info(engine::Format("Upgraded all workers to level {0} for {1} coins", newLevel, price));
}

void WorkerUpgrader::UpgradeWorker(int workerIndex) {
    if (!CanUpgradeWorker(workerIndex)) {
        return;
    }
    IdleMinerComponent* component = IdleMinerComponent::Current();
    const int price = GetWorkerUpgradeCost(workerIndex);
    if (!component->SpendCoins(price)) {
        return;
    }
    const Ref<IdleMinerWorker>& worker = Workers[workerIndex];
    worker->Upgrade();
    const int newLevel = worker->State()->Level;
    IdleMinerAnalytics::SendWorkerLvlUp(workerIndex, newLevel, component->InAppCoins());
    RecalculateProcess(workerIndex);
    component->ReportMaxWorkerLevel(Workers);
    const Handle<IdleMinerWorkerView> view = WorkerAnimator ? WorkerAnimator->GetWorkerView(workerIndex) : nullptr;
    if (view) {
        view->SetLevel(newLevel);
        if (const Handle<IdleMinerCamera> camera = IdleMiner::Active ? IdleMiner::Active->Camera : nullptr) {
            camera->SmoothFocusOn(&view->GetTransform());
        }
    }
    // The log counts from 1: index 0 appears as worker 1.
    Log::Info(engine::Format("Upgraded worker {0} to level {1} for {2} coins", workerIndex + 1, newLevel, price));
}

void WorkerUpgrader::RecalculateProcess(int workerIndex) const {
    if (IdleMiner::Active && IdleMiner::Active->Mining) {
        IdleMiner::Active->Mining->RecalculateForWorker(workerIndex);
    }
}

void WorkerUpgrader::ShowLevel(int workerIndex) const {
    const Handle<IdleMinerWorkerView> view = WorkerAnimator ? WorkerAnimator->GetWorkerView(workerIndex) : nullptr;
    if (view) {
        view->SetLevel(Workers[workerIndex]->State()->Level);
    }
}

void WorkerUpgrader::FocusCameraOnNearestWorker() const {
    const Handle<IdleMinerCamera> camera = IdleMiner::Active ? IdleMiner::Active->Camera : nullptr;
    if (!camera) {
        return;
    }
    const Vector3 from = camera->GetTransform().Position();
    // A free worker is preferred even when a busy one stands closer; busy ones count just when no
    // free one has a view.
    Handle<engine::Transform> nearest = FindNearestWorkerView(from, true);
    if (!nearest) {
        nearest = FindNearestWorkerView(from, false);
    }
    if (nearest) {
        camera->SmoothFocusOn(nearest);
    }
}

// Scans the workers in index order and keeps the closest view so far. With distances 5, 3 and 3
// the result is the second, because an equal distance does not replace it. Null when there is no
// animator or no worker passes the filters.
Handle<engine::Transform> WorkerUpgrader::FindNearestWorkerView(Vector3 from, bool freeOnly) const {
    if (!WorkerAnimator) {
        return nullptr;
    }
    Handle<engine::Transform> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < static_cast<int>(Workers.size()); ++index) {
        const Ref<IdleMinerWorker>& worker = Workers[index];
        if (!worker || !worker->State()->IsUnlocked || (freeOnly && worker->IsBusy())) {
            continue;
        }
        const Handle<IdleMinerWorkerView> view = WorkerAnimator->GetWorkerView(index);
        if (!view) {
            continue;
        }
        const float distance = (view->GetTransform().Position() - from).Magnitude();
        if (distance < bestDistance) {
            best = &view->GetTransform();
            bestDistance = distance;
        }
    }
    return best;
}

}
