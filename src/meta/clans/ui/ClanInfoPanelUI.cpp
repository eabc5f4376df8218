/*
 * Fills a clan's name plate and opens that clan's popup. Init keeps its own copy of the record, so
 * that OpenClanInfo can later request the clan by id and pass the answer, rather than the stored
 * copy, to the popup.
 */
#include "meta/clans/ui/ClanInfoPanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanInfoPanelUI, BehaviourWithPlayerProfile) {
    FIELD(Icon).Optional();
    FIELD(Name).Optional();
    FIELD(Level).Optional();
    FIELD(ClanUI);
    FIELD(ClanUIHideButtons);
    METHOD(OpenClanInfo);
}

void ClanInfoPanelUI::Init(const ClanInfo* info) {
    Info = info ? std::optional<ClanInfo>(*info) : std::nullopt;
    if (Icon) {
        Icon->Init(info);
    }
    if (Name) {
        // With markup off, tags inside a clan's name are shown as plain characters.
        Name->SetMarkup(false);
        Name->SetText(info ? info->Name : std::string());
    }
    if (Level) {
        Level->SetText(info ? Localized("common.level", info->Level) : std::string());
    }
}

void ClanInfoPanelUI::OpenClanInfo() {
    if (!Info) {
        return;
    }
    const Handle<ClanInfoPanelUI> self(this);
    Profile().Server().Clan().GetClanInfo(
        Info->Id,
        [self](const ClanInfo* answer) {
            // The plate can be destroyed before the answer comes, and both the popup template and
            // the button flag are read from it.
            if (!self) {
                return;
            }
            // If no popup comes back, the answer is dropped.
            if (const Handle<game::ClanUI> screen = UI::ShowPopup(self->ClanUI)) {
                screen->Init(answer, nullptr, self->ClanUIHideButtons);
            }
        },
        true);
}

}
