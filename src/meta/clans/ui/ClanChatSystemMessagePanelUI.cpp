/*
 * Fills one chat line with a clan notice, built from a text key and the sender's name, or with the
 * server's own text. Init stores the message, draws what it can from the cached player card and
 * then asks for a fresh one. Cached and fresh cards both go through SetPlayerInfo, which relies on
 * the message stored first.
 */
#include "meta/clans/ui/ClanChatSystemMessagePanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanChatSystemMessagePanelUI, engine::ListCell) {
    FIELD(Text);
    FIELD(Message);
    FIELD(Width);
}

std::string ClanChatSystemMessagePanelUI::KeyFor(const game::ClanMessage& message, const std::string& templateKey) {
    if (message.Type == ClanMessageType::Leave && message.Message == "cheater") {
        return "clan_ui.kicked_cheater_header";
    }
    if (message.Type == ClanMessageType::System) {
        return {};
    }
    return templateKey;
}

void ClanChatSystemMessagePanelUI::Init(const game::ClanMessage& message) {
    ClanMessage = message;
    PlayerRequests& players = Profile()->Server().Players();
    const Ref<PublicPlayerInfo> cached = players.GetShortPlayerInfo(message.Sender);
    if (cached) {
        SetPlayerInfo(cached);
    } else if (message.Type == ClanMessageType::System) {
        Message->SetText(message.Message);
    }
    const Handle<ClanChatSystemMessagePanelUI> self(this);
    // The answer may come after the cell is destroyed, hence the handle check.
    players.UpdateShortPlayerInfo(message.Sender, [self](const Ref<PublicPlayerInfo>& card) {
        if (self) {
            self->SetPlayerInfo(card);
        }
    });
}

void ClanChatSystemMessagePanelUI::SetPlayerInfo(const Ref<PublicPlayerInfo>& card) {
    // List cells are reused, so a late answer may concern a sender this cell no longer shows. It
    // is dropped, as is a null card.
    if (!card || card->PlayfabId != ClanMessage.Sender) {
        return;
    }
    const std::string key = KeyFor(ClanMessage, Text);
    // Markup goes off before the text is set, so tags in a player's name show as plain characters.
    Message->SetMarkup(false);
    Message->SetText(key.empty() ? ClanMessage.Message : Localized(key, card->Name));
}

float ClanChatSystemMessagePanelUI::GetPreferredHeight(const std::string& text) const {
    return Message ? Message->PreferredSize(text, Width).Y : 0.0f;
}

}
