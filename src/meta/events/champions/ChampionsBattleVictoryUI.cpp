#include "meta/events/champions/ChampionsBattleVictoryUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleUI.h"
#include "meta/menu/RewardsPanelUI.h"
#include "meta/menu/UI.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChampionsBattleVictoryUI, Component) {
    FIELD(PlayerIcon).Optional();
    FIELD(PlayerName).Optional();
    FIELD(RewardsPanel).Optional();
    METHOD(TapToClaim);
}

void ChampionsBattleVictoryUI::Init(Handle<ChampionsBattleUI> parent) {
    Parent = parent;
    if (!HasProfile()) {
        return;
    }
    const Ref<PublicPlayerInfo> player = Profile().Server().Players().GetShortPlayerInfo(Profile().PlayfabId());
    if (PlayerName) {
        PlayerName->SetMarkup(false);
        PlayerName->SetText(player ? player->Name : std::string());
    }
    if (PlayerIcon) {
        PlayerIcon->SetIcon(player ? player->Avatar : 0);
    }
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (RewardsPanel && event && event->Config()) {
        RewardsPanel->Init(event->Config()->WinRewards);
    }
}

void ChampionsBattleVictoryUI::Claim() {
    if (Claimed) {
        return;
    }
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
