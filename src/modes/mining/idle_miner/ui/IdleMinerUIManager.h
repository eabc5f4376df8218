#pragma once

#include "engine/scene/Component.h"
#include "modes/mining/idle_miner/input/IIdleMinerInputReceiver.h"

namespace game {

class IdleMinerArena;
class IdleMinerChest;
class IdleMinerGame;
class IdleMinerMiningProgressPopup;
class IdleMinerObjectPopup;
class MiningProcess;

/// Decides what a tap on the idle-miner board does: collects a drop, opens a chest, says why an ore cannot be mined,
/// or opens the popup to start mining an ore or to watch, speed up or stop the work on it.
class IdleMinerUIManager final : public Component, public IIdleMinerInputReceiver {
public:
    static Handle<IdleMinerUIManager> Instance;

    Handle<IdleMinerObjectPopup> ObjectPopup;
    Handle<IdleMinerMiningProgressPopup> MiningProgressPopup;

    Handle<IdleMinerArena> CurrentArena() const;
    Handle<IdleMinerGame> ActiveGame() const;

    void OnObjectClicked(Handle<IdleMinerObject> object) override;
    void OnRewardDropClicked(Handle<IdleMinerRewardDrop> drop) override;

    void OnMiningStarted(Ref<MiningProcess> process);
    void OnMiningCompleted(Ref<MiningProcess> process);
    void CloseAllPopups();
    void ShowNeedClearPathMessage();
    void HandleChestClicked(const Handle<IdleMinerChest>& chest);
    Ref<MiningProcess> FindProcessForObject(const Handle<IdleMinerObject>& object) const;
    void ShowObjectPopup(const Handle<IdleMinerObject>& object);
    void ShowMiningProgressPopup(const Ref<MiningProcess>& process);
    void LogBlockReason(const Handle<IdleMinerObject>& object) const;
    /// The panel of a dug-out arena, over the mine.
    void ShowArenaCompleted() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void Subscribe();
    void Unsubscribe();
};

}
