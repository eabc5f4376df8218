// What scenarios ask of the season pass.
#include "engine/script/ScriptCommands.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

SCRIPT_VALUE("pass-level") {
    return ScriptedPlayer::Current().Battlepass().Level();
}

SCRIPT_VALUE("pass-points") {
    return ScriptedPlayer::Current().Battlepass().Points();
}

/// Grants season-pass points as a quest would, and shows them as every grant shows.
SCRIPT_COMMAND("give-pass-points", "AMOUNT") {
    const Ref<IReward> points = New<PointsReward>()->WithAmount(static_cast<int>(arguments.TakeInteger()));
    const Ref<ReceivedRewards> received = ScriptedPlayer::Current().Resources().CollectRewards(points, "Scenario");
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

}
