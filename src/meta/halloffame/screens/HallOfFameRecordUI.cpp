/*
 * Fills one row from a season's record and opens the popups its taps ask for. Init keeps a copy of
 * the record, and ShowPlayerInfo and ShowClanInfo later take their ids from it; before Init both
 * ids are empty and the taps do nothing. Widgets the row does without are skipped.
 */
#include "meta/halloffame/screens/HallOfFameRecordUI.h"

#include "engine/reflect/Describe.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(HallOfFameRecordUI, BehaviourWithPlayerProfile) {
    FIELD(Season);
    FIELD(Name).Optional();
    FIELD(Clan);
    FIELD(Icon).Optional();
    FIELD(ClanIcon).Optional();
    FIELD(ClanUI).Optional();
    FIELD(PlayerInfoUI).Optional();
    METHOD(ShowPlayerInfo);
    METHOD(ShowClanInfo);
}

void HallOfFameRecordUI::Init(const HallOfFameComponent::Record& record, int offset) {
    Record = record;
    // The offset changes only the number on display: with an offset of 10, season 3 reads as 13
    // while the record keeps 3.
    Season->SetText(Localized("hall_of_fame.season", offset + record.Season));
    // Markup goes off before the name is set, so that tags inside a name show as plain characters.
    Clan->SetMarkup(false);
    Clan->SetText(record.Clan);
    if (ClanIcon) {
        // Only a record without a clan passes -1; a clan whose stored icon is -1 gets icon 0.
        ClanIcon->Init(record.ClanId.empty() ? -1 : std::max(record.ClanIcon, 0));
    }
    if (Name) {
        Name->SetMarkup(false);
        Name->SetText(record.Name);
    }
    if (Icon) {
        Icon->SetIcon(record.Icon);
    }
}

void HallOfFameRecordUI::ShowPlayerInfo() {
    if (!PlayerInfoUI || Record.Id.empty()) {
        return;
    }
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Record.Id);
    if (const Handle<game::PlayerInfoUI> popup = UI::ShowPopup(PlayerInfoUI)) {
        popup->Init(card, "HallOfFame");
    }
}

void HallOfFameRecordUI::ShowClanInfo() {
    if (!ClanUI || Record.ClanId.empty()) {
        return;
    }
    const ClanInfo cached = Profile().Server().Clan().GetCachedClanInfo(Record.ClanId);
    if (const Handle<game::ClanUI> screen = UI::ShowPopup(ClanUI)) {
        screen->Init(&cached, nullptr, false);
    }
}

}
