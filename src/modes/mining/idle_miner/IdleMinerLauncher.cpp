/*
 * Builds the mine when the scene's component is created and disposes of it when the component is
 * destroyed. Dispose also runs after an early return that built nothing.
 */
#include "modes/mining/idle_miner/IdleMinerLauncher.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/profile/Game.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"

namespace game {

DESCRIBE(IdleMinerLauncher, Component) {
    FIELD(Camera).Optional();
}

void IdleMinerLauncher::WhenCreated() {
    if (!Game::Inited()) {
        Game::RestartLoading("Start from IdleMiner");
        // Loading starts over from here, so no arena may be built in this pass.
        return;
    }
    const Handle<IdleMinerArena> arenaTemplate = Templates::Load<IdleMinerArena>(ArenaTemplatePath);
    if (!arenaTemplate) {
        Log::Error(std::string("[IdleMinerLauncher] There is no idle-miner arena ") + ArenaTemplatePath);
        return;
    }
    // Create gets a fresh instance, so the loaded template stays unchanged.
    IdleMiner::Create(Instantiate(arenaTemplate), this);
}

void IdleMinerLauncher::WhenDestroyed() {
    IdleMiner::Dispose();
}

}
