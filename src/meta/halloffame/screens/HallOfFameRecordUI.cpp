#include "meta/halloffame/screens/HallOfFameRecordUI.h"

#include "engine/reflect/Describe.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(HallOfFameRecordUI, BehaviourWithPlayerProfile) {
    FIELD(Season);
    FIELD(Name).Optional();
    FIELD(Clan);
    FIELD(Icon).Optional();
    FIELD(PlayerInfoUI).Optional();
    METHOD(ShowPlayerInfo);
    METHOD(ShowClanInfo);
}

void HallOfFameRecordUI::Init(const HallOfFameComponent::Record& record, int offset) {
    Record = record;
    Season->SetText(Localized("hall_of_fame.season", offset + record.Season));
    Clan->SetMarkup(false);
    Clan->SetText(record.Clan);
    // TODO(feature): the clan's emblem, once clans have their icon view.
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
    // TODO(feature): the clan popup with the cached info of the record's clan, once clans exist.
}

}
