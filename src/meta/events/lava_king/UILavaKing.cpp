/*
 * After a main campaign battle, opens the lava king screen on the current stage and gives it the
 * win or loss to play.
 */
#include "meta/menu/UI.h"

#include "meta/campaign/result/BattleResult.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/events/lava_king/LavaKingUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

void UI::TryShowLavaKingProgress() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!result || result->Type != BattleType::Main || !profile) {
        return;
    }
    const LavaKingComponent& king = profile->LavaKing();
    if (king.FullyCompleted() || !king.IsAvailable() || !king.IsActivated()) {
        return;
    }
    // The stage shows without its activation animation, and any result other than Win is played as
    // a loss.
    const Handle<LavaKingUI> view = LavaKingUI::ShowStage(king.Stage(), false);
    if (view) {
        view->SetBattleResult(result->Results == BattleStats::Results::Win);
    }
}

}
