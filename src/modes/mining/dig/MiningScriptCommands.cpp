// What scenarios ask of the dig-down mine's model: the shovels used, and moves played by the quick-mining planner the
// way the quick-mining screen plays them. The window's own values stand beside the screen.
#include "engine/script/ScriptCommands.h"
#include "meta/events/IResource.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningGame.h"

namespace game {
namespace {

/// The longest that one move may take to play out on the animated field, in frames of 1/60 s.
constexpr int MaxReplayFrames = 60 * 60;

MiningComponent& CurrentMining() {
    return ScriptedPlayer::Current().Mining();
}

/// Collects the item or applies the tool that the planner proposes; false when neither can be done.
bool PlayMove(MiningGame& mining, const QuickMiningAction& action) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (mining.CanCollectItem(action.Position.X, action.Position.Y, reason)) {
        mining.CollectItem(action.Position.X, action.Position.Y);
        return true;
    }
    if (!mining.CanApplyTool(action.ToolType, action.Position.X, action.Position.Y, reason)) {
        return false;
    }
    mining.ApplyTool(action.ToolType, action.Position.X, action.Position.Y);
    return true;
}

void ReplayUntilStill(MiningGame& mining) {
    for (int frame = 0; frame < MaxReplayFrames && !mining.CanProcessQuickMining(); ++frame) {
        mining.Update(1.0f / 60.0f);
    }
}

}

SCRIPT_VALUE("mining-shovels-used") {
    return CurrentMining().GetModel().ShovelsUsed;
}

/// Plays up to MOVES planner moves with the quick-mining settings, stopping at the first that cannot be made.
SCRIPT_COMMAND("mining-quick-dig", "MOVES") {
    const int moves = arguments.TakeInteger();
    MiningComponent& component = CurrentMining();
    const std::unique_ptr<MiningGame> mining = component.LoadMiningGame();
    for (int move = 0; move < moves; ++move) {
        const QuickMiningAction action =
            mining->GetQuickMiningNextAction(component.GetQuickMiningMode(), component.GetQuickMiningEnabledTools());
        if (!PlayMove(*mining, action)) {
            break;
        }
        ReplayUntilStill(*mining);
    }
    play.RunFrames();
}

}
