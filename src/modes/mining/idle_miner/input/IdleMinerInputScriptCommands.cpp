// What scenarios ask of the idle miner's screen: a tap on a cell of the mine as a finger gives it, coins to spend, the
// panel of a dug-out mine, the workers' level and the drops lying on the board.
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/WorkerState.h"
#include "modes/mining/idle_miner/ui/IdleMinerArenaCompletedPopup.h"

namespace game {
namespace {

constexpr int ScriptFingerId = 8;

IdleMinerArena& LiveArena() {
    if (!IdleMiner::Active || !IdleMiner::Active->Arena) {
        Throw("The idle-miner scene is not open");
    }
    return *IdleMiner::Active->Arena;
}

}

/// Presses and lifts a finger where the centre of the mine's cell shows on the screen.
SCRIPT_COMMAND("idle-miner-tap-cell", "X Y") {
    const int x = arguments.TakeInteger();
    const int y = arguments.TakeInteger();
    const Vector3 world = LiveArena().CellToWorld({x, y}) + Vector3(0.5f, 0.5f, 0.0f);
    play.TapWorldPoint(ScriptFingerId, world);
}

/// Gives the event that many coins, as a purchase would.
SCRIPT_COMMAND("idle-miner-set-coins", "AMOUNT") {
    const int amount = arguments.TakeInteger();
    IdleMinerComponent* component = IdleMiner::Component();
    if (!component) {
        Throw("There is no player yet");
    }
    component->SetCoins(amount);
    play.RunFrames();
}

/// Shows the panel of a dug-out mine for the current arena and depth, as opening the grand chest at its bottom does.
SCRIPT_COMMAND("idle-miner-arena-completed", "") {
    IdleMinerComponent* component = IdleMiner::Component();
    const Handle<IdleMinerArenaCompletedPopup> popup = IdleMinerArenaCompletedPopup::Instance;
    if (!component || !popup) {
        Throw("The idle-miner screen is not open");
    }
    popup->Show(component->ModelData().CurrentArenaIndex, component->Depth());
    play.RunFrames();
}

/// The level of worker 0, which every worker shares.
SCRIPT_VALUE("idle-miner-worker-level") {
    IdleMinerComponent* component = IdleMiner::Component();
    if (!component || component->ModelData().Workers.empty() || !component->ModelData().Workers[0]) {
        return 0;
    }
    return component->ModelData().Workers[0]->Level;
}

/// The reward drops lying on the board.
SCRIPT_VALUE("idle-miner-drops") {
    return IdleMiner::Active && IdleMiner::Active->Arena
               ? static_cast<int>(IdleMiner::Active->Arena->GetAllDrops().size())
               : 0;
}

}
