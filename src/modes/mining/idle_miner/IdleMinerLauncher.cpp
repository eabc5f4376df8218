#include "modes/mining/idle_miner/IdleMinerLauncher.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/profile/Game.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"

namespace game {

DESCRIBE(IdleMinerLauncher, Component) {
    // TODO(feature): FIELD(Camera).Optional() once the idle miner's camera exists.
}

void IdleMinerLauncher::WhenCreated() {
    if (!Game::Inited()) {
        Game::RestartLoading("Start from IdleMiner");
        return;
    }
    const Handle<IdleMinerArena> arenaTemplate = Templates::Load<IdleMinerArena>(ArenaTemplatePath);
    if (!arenaTemplate) {
        Log::Error(std::string("[IdleMinerLauncher] There is no idle-miner arena ") + ArenaTemplatePath);
        return;
    }
    IdleMiner::Create(Instantiate(arenaTemplate), this);
}

void IdleMinerLauncher::WhenDestroyed() {
    IdleMiner::Dispose();
}

}
