/*
 * Shows one clan and runs the joining started from its row. OnJoin first leaves the current clan
 * where the row is set to replace it, then Join sends the request, and its result decides whether
 * the clan's screen opens and whether the parent popup closes.
 */
#include "meta/clans/ui/ClanPanelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanJoinUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanPanelUI, engine::ListCell) {
    FIELD(Name);
    FIELD(Level);
    FIELD(Members);
    FIELD(Points);
    FIELD(Icon);
    FIELD(ClanUI);
    METHOD(OnInfo);
    METHOD(OnJoin);
}

void ClanPanelUI::Init(const game::ClanInfo& clan, std::function<void()> closeParent, const std::string& source,
                       bool replaceCurrentClan) {
    ClanInfo = clan;
    CloseParent = std::move(closeParent);
    Source = source;
    ReplaceCurrentClan = replaceCurrentClan;
    Name->SetMarkup(false);
    Name->SetText(ClanInfo.Name);
    Level->SetText(Localized("common.level", ClanInfo.Level));
    Members->SetText(engine::Format("{0}/{1}", ClanInfo.Members, Profile()->Clan().Config()->MaxMembers));
    Points->SetText(engine::Format("{0}", ClanInfo.Points));
    // A negative icon index is raised to the first one: -1 becomes 0.
    Icon->Init(std::max(ClanInfo.Icon, 0));
}

void ClanPanelUI::OnInfo() {
    DismissSearchHint();
    if (const Handle<game::ClanUI> screen = UI::ShowPopup(ClanUI)) {
        screen->Init(&ClanInfo, nullptr, false);
    }
}

/// The search's messages would stand over the clan's screen that opens on top of it.
void ClanPanelUI::DismissSearchHint() {
    // A row outside the search has no such parent, and then nothing happens.
    if (const Handle<ClanJoinUI> search = GetComponentInParent<ClanJoinUI>()) {
        search->DismissNameHint();
    }
}

void ClanPanelUI::OnJoin() {
    if (!ReplaceCurrentClan || !Profile()->Clan().HasClan()) {
        Join();
        return;
    }
    const Handle<ClanPanelUI> self(this);
    // The join waits for the reply to the leave. If leaving fails, the player sees a connection
    // error and no join is sent.
    Profile()->Server().Clan().Leave([self](bool success) {
        if (!success) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
            return;
        }
        if (self) {
            self->Join();
        }
    });
}

void ClanPanelUI::Join() {
    const Handle<ClanPanelUI> self(this);
    // Copied out of the row so that the parent can still be closed when the row is gone or has
    // been filled again before the reply.
    const std::function<void()> closeParent = CloseParent;
    Profile()->Server().Clan().TryJoin(
        ClanInfo, Source,
        [self, closeParent](ClanRequests::JoinResult result) {
            // Joined opens the clan's screen and then closes the parent; Ask only closes it; other
            // results leave it open for another try. The screen opens first because OnInfo needs
            // this row, which may go with the parent.
            if (result == ClanRequests::JoinResult::Joined && self) {
                self->OnInfo();
            }
            const bool done = result == ClanRequests::JoinResult::Joined || result == ClanRequests::JoinResult::Ask;
            if (done && closeParent) {
                closeParent();
            }
        },
        ReplaceCurrentClan);
}

}
