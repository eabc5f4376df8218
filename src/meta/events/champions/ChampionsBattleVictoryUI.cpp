/*
 * Shows the champion and the configured win reward, and turns each way of closing the popup into
 * the same claim. Init stores the bracket screen and fills the views. A tap claims and then
 * closes, and destruction claims too; both meet in Claim, where the Claimed flag lets only the
 * first through.
 */
#include "meta/events/champions/ChampionsBattleVictoryUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleUI.h"
#include "meta/events/champions/ChampionsNameAndFace.h"
#include "meta/menu/RewardsPanelUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChampionsBattleVictoryUI, Component) {
    FIELD(PlayerIcon).Optional();
    FIELD(PlayerName).Optional();
    FIELD(RewardsPanel).Optional();
    METHOD(TapToClaim);
}

void ChampionsBattleVictoryUI::Init(Handle<ChampionsBattleUI> parent) {
    // Stored before the profile check, so a popup without a profile can still pass its claim on.
    Parent = parent;
    if (!HasProfile()) {
        return;
    }
    ChampionsNameAndFace::ShowPlayer(Profile(), PlayerName, PlayerIcon);
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (RewardsPanel && event && event->Config()) {
        RewardsPanel->Init(event->Config()->WinRewards);
    }
}

void ChampionsBattleVictoryUI::Claim() {
    if (Claimed) {
        return;
    }
    // Raised before the parent is called, so a claim that re-enters during ClaimAndClose ends at
    // the check above.
    Claimed = true;
    if (Parent) {
        Parent->ClaimAndClose();
    }
}

void ChampionsBattleVictoryUI::TapToClaim() {
    if (Claimed) {
        return;
    }
    Claim();
    UI::ClosePopup(GetSceneObject());
}

void ChampionsBattleVictoryUI::WhenDestroyed() {
    // Closing the popup in any way claims the reward.
    Claim();
}

}
