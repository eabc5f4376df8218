/*
 * Receives the taps of the mine and decides what each one leads to: collecting a drop, opening a
 * chest, showing a popup or only a message. A tapped object with work in progress gets the
 * progress popup; any other except a chest gets the object popup if it passes the checks of
 * ShowObjectPopup, and that popup can come back here through Instance to open the progress popup.
 * Open popups are closed before a new one is shown, and again when mining starts. The manager
 * listens to the mining controller while it is enabled, and is registered for input from creation
 * to destruction.
 */
#include "modes/mining/idle_miner/ui/IdleMinerUIManager.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerChest.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/ui/IdleMinerArenaCompletedPopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerMiningProgressPopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerObjectPopup.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(IdleMinerUIManager, Component, IIdleMinerInputReceiver) {
    FIELD(ObjectPopup);
    FIELD(MiningProgressPopup);
}

Handle<IdleMinerUIManager> IdleMinerUIManager::Instance;

ON_RESET {
    IdleMinerUIManager::Instance = nullptr;
}

namespace {

std::string CellText(Vector2Int cell) {
    return engine::Format("({0}, {1})", cell.X, cell.Y);
}

/// Why a neighbour of a blocked object cannot take a worker.
std::string BlockReason(const AdjacentCellStatus& status) {
    // The first match wins, so a cell with both an ore and drops is reported as ore. A worker
    // counts from index 0; a negative index means none stands there.
    if (status.Obstacle) {
        return "obstacle";
    }
    if (status.Ore) {
        return "ore";
    }
    if (status.HasDrops) {
        return "drop";
    }
    if (status.WorkerIndex >= 0) {
        return engine::Format("worker_{0}", status.WorkerIndex);
    }
    return "unreachable";
}

}

// --- Life -----------------------------------------------------------------------------------------------------------

void IdleMinerUIManager::WhenCreated() {
    Instance = this;
    IdleMinerInputReceiver::Register(this);
}

void IdleMinerUIManager::WhenDestroyed() {
    // Must mirror the registration in WhenCreated, or taps could still be sent to a destroyed
    // manager.
    IdleMinerInputReceiver::Unregister(this);
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void IdleMinerUIManager::WhenEnabled() {
    Subscribe();
}

// The mine may have started after this screen was enabled, so subscribing is tried again, never twice over.
void IdleMinerUIManager::WhenStarted() {
    Unsubscribe();
    Subscribe();
}

void IdleMinerUIManager::WhenDisabled() {
    Unsubscribe();
}

// Does nothing while no mine is running. Each handler added here needs its counterpart in
// Unsubscribe.
void IdleMinerUIManager::Subscribe() {
    if (IdleMiner::Active && IdleMiner::Active->Mining) {
        IdleMiner::Active->Mining->OnMiningStarted.Add(this, &IdleMinerUIManager::OnMiningStarted);
        IdleMiner::Active->Mining->OnMiningCompleted.Add(this, &IdleMinerUIManager::OnMiningCompleted);
    }
}

void IdleMinerUIManager::Unsubscribe() {
    if (IdleMiner::Active && IdleMiner::Active->Mining) {
        IdleMiner::Active->Mining->OnMiningStarted.Remove(this, &IdleMinerUIManager::OnMiningStarted);
        IdleMiner::Active->Mining->OnMiningCompleted.Remove(this, &IdleMinerUIManager::OnMiningCompleted);
    }
}

Handle<IdleMinerArena> IdleMinerUIManager::CurrentArena() const {
    return IdleMiner::Active ? IdleMiner::Active->Arena : nullptr;
}

Handle<IdleMinerGame> IdleMinerUIManager::ActiveGame() const {
    return IdleMinerGame::Active;
}

void IdleMinerUIManager::OnMiningStarted(Ref<MiningProcess>) {
    // A popup opened before may still offer the worker who has just been sent off, so all are
    // closed.
    CloseAllPopups();
}

void IdleMinerUIManager::OnMiningCompleted(Ref<MiningProcess>) {}

void IdleMinerUIManager::CloseAllPopups() {
    UI::DestroyAllPopups();
}

void IdleMinerUIManager::ShowNeedClearPathMessage() {
    UI::ShowGlobalMessage(Localized("idleminer_ui.need_clear_path"));
}

// --- Taps -----------------------------------------------------------------------------------------------------------

void IdleMinerUIManager::OnRewardDropClicked(Handle<IdleMinerRewardDrop> drop) {
    if (!drop) {
        return;
    }
    if (drop->IsAccessible()) {
        drop->Collect();
        return;
    }
    ShowNeedClearPathMessage();
}

void IdleMinerUIManager::OnObjectClicked(Handle<IdleMinerObject> object) {
    Log::Info("[IdleMinerUIManager] OnObjectClicked: " + (object ? object->GetSceneObject().Name() : std::string()));
    if (!object) {
        return;
    }
    // Chests are opened on the spot and need no worker, so they branch off before the search for a
    // process.
    if (object->Type() == IdleMinerObjectType::Chest) {
        HandleChestClicked(Cast<IdleMinerChest>(object.Get()));
        return;
    }
    const Ref<MiningProcess> process = FindProcessForObject(object);
    // Paused work goes on to the object popup, where, with a good enough worker free, the time
    // shown counts only what is left.
    if (process && !process->IsCompleted && !process->IsPaused()) {
        Log::Info("[IdleMinerUIManager] Object has active process");
        ShowMiningProgressPopup(process);
        return;
    }
    Log::Info(
        engine::Format("[IdleMinerUIManager] No active process (paused={0}), showing ObjectPopup. ObjectPopup={1}",
                       process ? (process->IsPaused() ? "True" : "False") : "", ObjectPopup ? "True" : "False"));
    ShowObjectPopup(object);
}

void IdleMinerUIManager::HandleChestClicked(const Handle<IdleMinerChest>& chest) {
    const Handle<IdleMinerGame> game = ActiveGame();
    if (!game || !chest || chest->IsCollected) {
        return;
    }
    const Handle<IdleMinerArena> arena = CurrentArena();
    if (!arena || !arena->IsChestAccessible(chest)) {
        ShowNeedClearPathMessage();
        return;
    }
    // Marked before anything is granted, so that a second tap ends at the IsCollected check above
    // and cannot pay out twice.
    chest->MarkCollected();
    CloseAllPopups();
    IdleMinerComponent* component = IdleMiner::Component();
    // Without a component or with an empty chest nothing is paid or shown, but the chest is still
    // collected below.
    if (component && !chest->GetRewards().empty()) {
        const Ref<ReceivedRewards> received = component->CollectRewards(chest->GetRewards());
        UI::ShowRewards(received.Get());
    }
    // Asked while the chest is still in place, before CollectChest is told about it; the answer is
    // needed only at the end.
    const bool finalReward = arena->IsFinalRewardObject(chest);
    chest->OnMiningCompleted();
    game->CollectChest(chest);
    chest->OnRewardsCollected();
    if (finalReward) {
        ShowArenaCompleted();
    }
}

// The grand chest at the bottom of an arena is what digging it out is for, so opening it completes the arena.
void IdleMinerUIManager::ShowArenaCompleted() const {
    const Handle<IdleMinerArenaCompletedPopup> popup = IdleMinerArenaCompletedPopup::Instance;
    IdleMinerComponent* component = IdleMiner::Component();
    if (!popup || !component) {
        return;
    }
    // Reads the arena index and depth after CollectChest has run, so any change made there is
    // already included.
    popup->Show(component->ModelData().CurrentArenaIndex, component->Depth());
}

Ref<MiningProcess> IdleMinerUIManager::FindProcessForObject(const Handle<IdleMinerObject>& object) const {
    return ActiveGame() ? IdleMinerGame::FindProcessForObject(object) : nullptr;
}

// Goes through the reasons to refuse before it closes anything, so a refused tap leaves the open
// popups alone. Obstacles are ignored without a message.
void IdleMinerUIManager::ShowObjectPopup(const Handle<IdleMinerObject>& object) {
    if (!object || object->Type() == IdleMinerObjectType::Obstacle) {
        return;
    }
    if (!object->IsAvailableToMine()) {
        ShowNeedClearPathMessage();
        LogBlockReason(object);
        return;
    }
    const Handle<IdleMinerGame> game = ActiveGame();
    if (const auto* ore = Cast<IdleMinerOre>(object.Get()); ore && game) {
        // Tested before the level, so with nobody free the player reads that all are busy even if
        // no worker is good enough. Past this point somebody is idle: if an ore needs level 4 and
        // only a level 2 worker is free while a level 5 works, the popup opens in speed-up mode.
        if (game->AreAllWorkersBusy()) {
            UI::ShowGlobalMessage(Localized("idleminer_ui.all_workers_busy"));
            return;
        }
        const IdleMinerGame::WorkerAvailabilityInfo info = game->AnalyzeWorkerAvailability(object);
        if (!info.HasQualifiedWorker && !info.HasFreeQualifiedWorker) {
            UI::ShowGlobalMessage(Localized("idleminer_ui.requires_worker_level", ore->MinWorkerLevel()));
            return;
        }
    }
    CloseAllPopups();
    if (!ObjectPopup) {
        Log::Error("[IdleMinerUIManager] ObjectPopup is not assigned!");
        return;
    }
    Log::Info("[IdleMinerUIManager] ShowObjectPopup: " + object->GetSceneObject().Name());
    if (const Handle<IdleMinerObjectPopup> popup = UI::ShowPopup(ObjectPopup)) {
        popup->Show(object);
    }
}

// Serves both a tap on an object being mined and the speed-up button of the object popup. A
// missing popup field is logged after the open popups are closed.
void IdleMinerUIManager::ShowMiningProgressPopup(const Ref<MiningProcess>& process) {
    CloseAllPopups();
    if (!MiningProgressPopup) {
        Log::Error("[IdleMinerUIManager] MiningProgressPopup is not assigned!");
        return;
    }
    if (const Handle<IdleMinerMiningProgressPopup> popup = UI::ShowPopup(MiningProgressPopup)) {
        popup->Show(process);
    }
}

void IdleMinerUIManager::LogBlockReason(const Handle<IdleMinerObject>& object) const {
    const std::string name = object->GetSceneObject().Name();
    if (!IdleMiner::Active || !IdleMiner::Active->Accessibility) {
        Log::Info("[IdleMiner] " + name + ": Арена не загружена");
        return;
    }
    const auto info = IdleMiner::Active->Accessibility->GetObjectBlockInfo(object, -1);
    const std::string anchor = CellText(object->CellPosition);
    // GetObjectBlockInfo has three kinds of answer: no value means the object can be reached, an
    // empty list that it is not set up or is an obstacle, and a filled list gives the neighbouring
    // cells, logged one per line.
    if (!info) {
        Log::Info(engine::Format("[IdleMiner] {0} @ {1}: доступен", name, anchor));
        return;
    }
    if (info->empty()) {
        Log::Info(
            engine::Format("[IdleMiner] {0} @ {1}: заблокирован (не инициализирован или препятствие)", name, anchor));
        return;
    }
    for (const AdjacentCellStatus& status : *info) {
        Log::Info(engine::Format("[IdleMiner] {0} @ {1}: клетка {2} — {3}, reachable={4}", name, anchor,
                                 CellText(status.Position), BlockReason(status),
                                 status.IsReachable ? "True" : "False"));
    }
}

}
