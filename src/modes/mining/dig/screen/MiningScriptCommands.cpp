// What scenarios ask of the dig-down mine, and the tools they hand the player to dig with.
#include "engine/reflect/EnumInfo.h"
#include "engine/script/ScriptCommands.h"
#include "meta/events/IResource.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "modes/mining/dig/MiningComponent.h"

namespace game {
namespace {

MiningComponent& CurrentMining() {
    return ScriptedPlayer::Current().Mining();
}

}

/// Adds tools of a kind: Shovel, Drill or Tnt.
SCRIPT_COMMAND("give-mining-tool", "TOOL AMOUNT") {
    const std::string name = arguments.TakeText();
    const int amount = arguments.TakeInteger();
    for (const MiningToolType tool : {MiningToolType::Shovel, MiningToolType::Drill, MiningToolType::Tnt}) {
        if (EnumName(tool) == name) {
            CurrentMining().AddToolResource(tool, amount);
            play.RunFrames();
            return;
        }
    }
    Throw("No mining tool is called " + name);
}

/// The saved depth of the real field.
SCRIPT_VALUE("mining-level") {
    return CurrentMining().Level();
}

/// The deepest level the real field has reached; above it after the mine stepped back from a window walled in.
SCRIPT_VALUE("mining-deepest") {
    return CurrentMining().GetModel().DeepestLevel;
}

SCRIPT_VALUE("mining-shovels") {
    return CurrentMining().GetToolResource(MiningToolType::Shovel).GetAmount();
}

SCRIPT_VALUE("mining-drills") {
    return CurrentMining().GetToolResource(MiningToolType::Drill).GetAmount();
}

SCRIPT_VALUE("mining-tnt") {
    return CurrentMining().GetToolResource(MiningToolType::Tnt).GetAmount();
}

}
