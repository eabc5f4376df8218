// What scenarios ask of the feature gates.
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"
#include "meta/gates/FeatureConfig.h"

namespace game {

/// As a screen does when it shows the feature's button: the unlock popup queues the first time the gate is open.
SCRIPT_COMMAND("feature-button", "FEATURE") {
    const Ref<FeatureConfig> feature = Assets::Require<FeatureConfig>("Features/Gates/" + arguments.TakeText());
    feature->TryShowUnlockedUI(nullptr, false);
    play.RunFrames();
}

}
