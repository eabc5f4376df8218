// What scenarios ask of the feature gates.
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

/// As a screen does when it shows the feature's button: the unlock popup queues the first time the gate is open.
SCRIPT_COMMAND("feature-button", "FEATURE") {
    const Ref<FeatureConfig> feature = Assets::Require<FeatureConfig>("Features/Gates/" + arguments.TakeText());
    feature->TryShowUnlockedUI(nullptr, false);
    play.RunFrames();
}

/// Puts the player at a campaign level, as the gates read it, and lets the menu draw itself again.
SCRIPT_COMMAND("gate-level", "LEVEL") {
    const int level = arguments.TakeInteger();
    IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(level);
    UI::RefreshUI();
    play.RunFrames();
}

}
