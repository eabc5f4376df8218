/*
 * Draws one battle record as a row and opens the other player's card from it. Init keeps the
 * public info it gets at once, and both the later callback and ShowInfo rely on that kept
 * reference.
 */
#include "meta/pvp/PvpRecordsElementUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PvpRecordsElementUI, Component) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Points);
    FIELD(PlusColor);
    FIELD(MinusColor);
    METHOD(ShowInfo);
}

void PvpRecordsElementUI::Init(const PvpResponse::Record& record) {
    const Handle<PvpRecordsElementUI> self(this);
    Info = Profile().Server().Players().UpdateShortPlayerInfo(record.Id, [self](const Ref<PublicPlayerInfo>& info) {
        // A row given another record in the meantime holds a different Info, so a late reply for
        // the old one is dropped. A callback that ran before Info was assigned would fail the test
        // too, but the call below draws the row anyway.
        if (self && self->Info == info) {
            self->ShowIdentity(info);
        }
    });
    ShowIdentity(Info);
    // Zero counts as no gain: 15 reads "+15" in PlusColor, while 0 and -7 read "0" and "-7" in
    // MinusColor.
    const bool gained = record.Points >= 1;
    Points->SetText(gained ? Format("+{0}", record.Points) : Format("{0}", record.Points));
    Points->SetColor(gained ? PlusColor : MinusColor);
}

/// Names are drawn as written, never as markup.
void PvpRecordsElementUI::ShowIdentity(const Ref<PublicPlayerInfo>& info) {
    Name->SetMarkup(false);
    Name->SetText(info ? info->Name : std::string{});
    Icon->SetIcon(info ? info->Avatar : -1);
}

void PvpRecordsElementUI::ShowInfo() {
    if (!Info) {
        return;
    }
    if (const Handle<PlayerInfoUI> card = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        card->Init(Info, "PvpRecords");
    }
}

}
