/*
 * Runs the menu of one chat message. Init keeps a copy of the message, which the handlers work on,
 * and offers either remove or hide. Removing sends a marked copy to the clan's chat and also hides
 * the message locally; hiding does only the latter.
 */
#include "meta/clans/ui/ClanChatPanelContextMenuUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"

namespace game {

DESCRIBE(ClanChatPanelContextMenuUI, BehaviourWithPlayerProfile) {
    FIELD(InfoButton);
    FIELD(RemoveButton);
    FIELD(HideButton);
    METHOD(OnInfo);
    METHOD(OnRemove);
    METHOD(OnHide);
    METHOD(Close);
}

bool ClanChatPanelContextMenuUI::CanRemove(bool playerIsOfficerOrLeader, bool playerIsSender) {
    return playerIsOfficerOrLeader || playerIsSender;
}

void ClanChatPanelContextMenuUI::Init(const ClanMessage& message) {
    Message = message;
    const std::string me = Profile().PlayfabId();
    // A plain member gets remove on an own message and hide on those of others; an officer gets
    // remove on both.
    const bool remove = CanRemove(Profile().Clan().IsOfficerOrAdmin(me), Message.Sender == me);
    InfoButton->SetActive(true);
    RemoveButton->SetActive(remove);
    HideButton->SetActive(!remove);
}

void ClanChatPanelContextMenuUI::OnInfo() {
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Message.Sender);
    // Without a cached card nothing opens and the menu stays.
    if (!card) {
        return;
    }
    if (const Handle<PlayerInfoUI> popup = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        popup->Init(card, "ClanChat");
    }
}

void ClanChatPanelContextMenuUI::OnRemove() {
    // The mark goes on a copy, so Message stays unmarked for HideMessage below.
    ClanMessage removed = Message;
    removed.Removed = true;
    Profile().Server().Requests().SendClanChatMessage(Profile().Clan().Id(), removed, [](bool, const ClanMessage&) {});
    // Whatever the server answers, the message goes from this device at once.
    Profile().Server().Clan().HideMessage(Message);
    Close();
}

void ClanChatPanelContextMenuUI::OnHide() {
    Profile().Server().Clan().HideMessage(Message);
    Close();
}

// Both handlers call this last, since it destroys the object whose Message they read.
void ClanChatPanelContextMenuUI::Close() {
    Destroy(&GetSceneObject());
}

}
