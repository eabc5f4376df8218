/*
 * Answers from the current player's pass, read afresh at each call, whether the season-start popup
 * may show; while there is no profile the answer is no.
 */
#include "meta/battlepass/FirstBattlepassSeason.h"

#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PopupShowConditions::FirstBattlepassSeason, VisualConfig::PopupShowConfig::ICanShow) {}

bool PopupShowConditions::FirstBattlepassSeason::UpdateShowStatus() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    const BattlePassComponent& pass = profile->Battlepass();
    return pass.IsActive() && pass.IsNewSeasonStarted;
}

}
