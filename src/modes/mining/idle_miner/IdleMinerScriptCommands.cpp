// What scenarios ask of the idle miner: opening its scene, its coins, depth and processes, and mining an ore by its
// cell as the ore's popup does.
#include "engine/format/Format.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/Game.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"

namespace game {
namespace {

IdleMinerComponent& CurrentIdleMiner() {
    IdleMinerComponent* component = IdleMiner::Component();
    if (!component) {
        Throw("There is no player yet");
    }
    return *component;
}

IdleMiner& LiveMine() {
    if (!IdleMiner::Active) {
        Throw("The idle-miner scene is not open");
    }
    return *IdleMiner::Active;
}

Handle<IdleMinerObject> ObjectAt(int x, int y) {
    const Handle<IdleMinerObject> object = LiveMine().Arena->GetObjectAt({x, y});
    if (!object) {
        Throw(engine::Format("No idle-miner object covers the cell {0},{1}", x, y));
    }
    return object;
}

Ref<MiningProcess> ProcessAt(int x, int y) {
    const Ref<MiningProcess> process = LiveMine().Mining->FindProcessForObject(ObjectAt(x, y));
    if (!process) {
        Throw(engine::Format("Nothing is mined at {0},{1}", x, y));
    }
    return process;
}

}

/// The main menu's button does the same.
SCRIPT_COMMAND("idle-miner-open", "") {
    Game::StartIdleMiner();
    play.RunFrames();
}

SCRIPT_VALUE("idle-miner-active") {
    return CurrentIdleMiner().IsActive();
}

SCRIPT_VALUE("idle-miner-coins") {
    return CurrentIdleMiner().Coins();
}

SCRIPT_VALUE("idle-miner-depth") {
    return CurrentIdleMiner().Depth();
}

SCRIPT_VALUE("idle-miner-processes") {
    return static_cast<int>(CurrentIdleMiner().ModelData().ActiveProcesses.size());
}

/// The objects of the current arena that were mined out or opened.
SCRIPT_VALUE("idle-miner-cleared") {
    IdleMinerComponent::Model& model = CurrentIdleMiner().ModelData();
    const int index = model.CurrentArenaIndex;
    if (index < 0 || index >= static_cast<int>(model.Arenas.size()) || !model.Arenas[static_cast<size_t>(index)]) {
        return 0;
    }
    return static_cast<int>(model.Arenas[static_cast<size_t>(index)]->ClearedObjectIds.size());
}

/// The ores and chests that a worker could start on now.
SCRIPT_VALUE("idle-miner-available") {
    return static_cast<int>(LiveMine().Accessibility->GetAvailableObjects().size());
}

/// "x,y" of a worker's saved cell.
SCRIPT_VALUE("idle-miner-worker-cells") {
    std::string cells;
    for (const Ref<WorkerState>& worker : CurrentIdleMiner().ModelData().Workers) {
        if (!cells.empty()) {
            cells += " ";
        }
        cells += worker ? engine::Format("{0},{1}", worker->Position.X, worker->Position.Y) : std::string("-");
    }
    return cells;
}

/// Starts or resumes mining the object that covers the cell, with the best free worker.
SCRIPT_COMMAND("idle-miner-mine", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    LiveMine().Mining->Start(ObjectAt(x, y), TimeComponent::Timestamp());
    play.RunFrames();
}

/// Finishes the mining of the object on the cell now, as a paid speed-up does.
SCRIPT_COMMAND("idle-miner-speed-up", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    LiveMine().Mining->SpeedUp(ProcessAt(x, y), 0, TimeComponent::Timestamp());
    play.RunFrames();
}

/// Pauses the mining of the object on the cell and frees its worker.
SCRIPT_COMMAND("idle-miner-stop", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    LiveMine().Mining->Stop(ProcessAt(x, y));
    play.RunFrames();
}

/// Picks up every reward drop lying on the cell, as a tap on each does.
SCRIPT_COMMAND("idle-miner-collect", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    const std::vector<Handle<IdleMinerRewardDrop>> drops = LiveMine().Arena->GetDropsAt({x, y});
    if (drops.empty()) {
        Throw(engine::Format("No reward drop lies on {0},{1}", x, y));
    }
    for (const Handle<IdleMinerRewardDrop>& drop : drops) {
        if (drop) {
            drop->Collect();
        }
    }
    play.RunFrames();
}

/// Leaves the scene for the main menu, as the exit button does.
SCRIPT_COMMAND("idle-miner-exit", "") {
    CurrentIdleMiner().OnPopupClosed();
    Game::OpenMainMenu(nullptr, true);
    play.RunFrames();
}

}
