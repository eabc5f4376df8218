// What scenarios ask of the season pass.
#include "engine/script/ScriptCommands.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

PlayerProfile& CurrentPlayer() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return *IGetCurrentPlayer::Profile();
}

}

SCRIPT_VALUE("pass-level") {
    return CurrentPlayer().Battlepass().Level();
}

SCRIPT_VALUE("pass-points") {
    return CurrentPlayer().Battlepass().Points();
}

/// Grants season-pass points as a quest would, and shows them as every grant shows.
SCRIPT_COMMAND("give-pass-points", "AMOUNT") {
    const Ref<IReward> points = New<PointsReward>()->WithAmount(static_cast<int>(arguments.TakeInteger()));
    const Ref<ReceivedRewards> received = CurrentPlayer().Resources().CollectRewards(points, "Scenario");
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

}
