/*
 * Allows the offer of a new run unless the last battle was lost, there is no current player, the
 * settings have no stages or today's run was already started.
 */
#include "meta/events/lava_king/LavaKingNeedActivate.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PopupShowConditions::LavaKingNeedActivate, VisualConfig::PopupShowConfig::ICanShow) {}

bool PopupShowConditions::LavaKingNeedActivate::UpdateShowStatus() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // Having no last battle counts as not having lost, so the offer can still appear.
    if (result && result->Results == BattleStats::Results::Lose) {
        return false;
    }
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    const LavaKingComponent& king = profile->LavaKing();
    return king.Config() && !king.Config()->Stages.empty() && king.CanActivate();
}

}
