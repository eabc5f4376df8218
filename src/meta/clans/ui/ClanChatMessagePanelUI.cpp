/*
 * Fills a chat cell from a message and opens what a tap on it leads to. Init stores the message
 * first, because the card request and the sender checks read it, then sets rank, text and age.
 * Name, level and avatar come through SetPlayerInfo, first from the cached card and again when the
 * server answers.
 */
#include "meta/clans/ui/ClanChatMessagePanelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanChatPanelContextMenuUI.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/FriendsConfig.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanChatMessagePanelUI, engine::ListCell) {
    FIELD(Name).Optional();
    FIELD(Level).Optional();
    FIELD(Time).Optional();
    FIELD(Message).Optional();
    FIELD(Icon).Optional();
    FIELD(StatusIcon).Optional();
    FIELD(Width);
    FIELD(ContextMenu).Optional();
    METHOD(ShowContextMenu);
    METHOD(ShowPlayerInfo);
}

bool ClanChatMessagePanelUI::IsOwn() const {
    return ClanMessage.Sender == Profile()->PlayfabId();
}

// A cell may have been given another message while a card was on its way, so a late card is
// matched by player id. A null card is refused too.
bool ClanChatMessagePanelUI::IsSendersCard(const Ref<PublicPlayerInfo>& card) const {
    return card && card->PlayfabId == ClanMessage.Sender;
}

void ClanChatMessagePanelUI::RequestSenderCard() {
    PlayerRequests& players = Profile()->Server().Players();
    // SetPlayerInfo is virtual: a derived cell's version runs here already, before the rest of its
    // own Init, and must not rely on what that sets.
    SetPlayerInfo(players.GetShortPlayerInfo(ClanMessage.Sender));
    const Handle<ClanChatMessagePanelUI> self(this);
    players.UpdateShortPlayerInfo(ClanMessage.Sender, [self](const Ref<PublicPlayerInfo>& card) {
        if (self) {
            self->SetPlayerInfo(card);
        }
    });
}

void ClanChatMessagePanelUI::Init(const game::ClanMessage& message) {
    ClanMessage = message;
    RequestSenderCard();
    ClanComponent& clan = Profile()->Clan();
    if (StatusIcon) {
        const std::vector<ClanMember>& members = clan.Members();
        const auto sender = std::find_if(members.begin(), members.end(), [this](const ClanMember& member) {
            return member.PlayfabId == ClanMessage.Sender;
        });
        // A sender who is not among the members is passed as null.
        clan.Config()->SetStatusIcon(StatusIcon, sender == members.end() ? nullptr : &*sender);
    }
    if (Message) {
        // Markup goes off before the text is set, so that tags typed by a member are shown as
        // plain characters.
        Message->SetMarkup(false);
        Message->SetText(ClanMessage.Message);
    }
    if (Time) {
        const Ref<FriendsConfig>& friends = Profile()->Friends().Config();
        // A clock behind the message's stamp would give a negative age: now 100 and stamp 130
        // count as 0, not -30.
        const int age = std::max(0, TimeComponent::TimestampWithUtcOffset() - ClanMessage.Timestamp);
        Time->SetText(friends ? friends->GetLastSeenText(age) : std::string());
    }
}

void ClanChatMessagePanelUI::SetPlayerInfo(const Ref<PublicPlayerInfo>& card) {
    if (!IsSendersCard(card)) {
        return;
    }
    // For the reader's own message the name element keeps what it holds.
    if (Name && !IsOwn()) {
        Name->SetMarkup(false);
        Name->SetText(card->Name);
    }
    if (Level) {
        Level->SetText(Localized("common.level", std::max(card->Statistics.Level, 1)));
    }
    if (Icon) {
        Icon->SetIcon(card->Avatar);
    }
}

float ClanChatMessagePanelUI::GetPreferredHeight(const std::string& text) const {
    return Message ? Message->PreferredSize(text, Width).Y : 0.0f;
}

void ClanChatMessagePanelUI::ShowContextMenu() {
    // A second tap on the same message closes its menu. The timestamp decides this, not the cell
    // the menu was opened from.
    if (ActiveContextMenu && ActiveContextMenu->Message.Timestamp == ClanMessage.Timestamp) {
        Destroy(&ActiveContextMenu->GetSceneObject());
        ActiveContextMenu = {};
        return;
    }
    if (!ContextMenu) {
        return;
    }
    // Here the open menu belongs to another message. It must go before the handle is overwritten,
    // or both menus would stay open.
    if (ActiveContextMenu) {
        Destroy(&ActiveContextMenu->GetSceneObject());
    }
    const Handle<ClanChatPanelContextMenuUI> menu = Instantiate(ContextMenu, &GetTransform());
    menu->Init(ClanMessage);
    ActiveContextMenu = menu;
}

void ClanChatMessagePanelUI::ShowPlayerInfo() {
    const Ref<PublicPlayerInfo> card = Profile()->Server().Players().GetShortPlayerInfo(ClanMessage.Sender);
    // Only the cached card is used; without one the tap does nothing.
    if (!card) {
        return;
    }
    if (const Handle<PlayerInfoUI> popup = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        popup->Init(card, "ClanChat");
    }
}

}
