/*
 * Shows the own icon and name from the profile's avatar component on each refresh, and opens the
 * own card in a popup when tapped.
 */
#include "meta/menu/players/PlayerAvatarUI.h"

#include "engine/reflect/Describe.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PlayerAvatarUI, RefreshableUI) {
    FIELD(Icon);
    FIELD(Name).Optional();
    FIELD(PlayerInfo);
    METHOD(OnClick);
}

void PlayerAvatarUI::Refresh() {
    const AvatarComponent& avatar = Profile().Avatar();
    Icon->SetIcon(avatar.Icon());
    if (Name) {
        // Markup goes off before the text is set, so tags typed into a name show as plain
        // characters.
        Name->SetMarkup(false);
        Name->SetText(avatar.Name());
    }
}

void PlayerAvatarUI::OnClick() {
    const Ref<PublicPlayerInfo> card = PlayerInfoUI::OwnCard();
    // A popup opened without a card would only remove itself when it starts, so none is opened
    // here.
    if (!card) {
        return;
    }
    if (const Handle<PlayerInfoUI> popup = UI::ShowPopup(PlayerInfo)) {
        popup->Init(card);
    }
}

}
