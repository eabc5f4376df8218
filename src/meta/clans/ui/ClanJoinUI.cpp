/*
 * Lists clans to join and keeps the list filled from two independent server replies, one for the
 * search and one for the player's invitations. A search reply replaces the list, and the invited
 * clans held by the mailbox are then appended, so the two replies may arrive in either order. The
 * scroller reads Clans by index through the list-source methods, so a change to that vector has to
 * be followed by ReloadData. The callbacks hold a Handle to the screen and do nothing once it is
 * gone.
 */
#include "meta/clans/ui/ClanJoinUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextInput.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanCreateUI.h"
#include "meta/clans/ui/ClanPanelUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanJoinUI, BehaviourWithPlayerProfile) {
    FIELD(ViewTemplate);
    FIELD(CreatePrice);
    FIELD(Scroller);
    FIELD(ClanCreateUI);
    FIELD(InputField);
    METHOD(Find);
    METHOD(CreateClan);
    METHOD(Close);
}

void ClanJoinUI::WhenCreated() {
    CreatePrice->SetText(engine::Format("{0}", Profile().Clan().Config()->CreatePrice));
    Scroller->SetSource(Handle<engine::IListSource>(this));
    Suggested();
}

// Invitations that the mailbox already holds can be listed here before either reply arrives.
void ClanJoinUI::WhenStarted() {
    Refresh();
}

void ClanJoinUI::Suggested() {
    Search({}, true);
    const Handle<ClanJoinUI> self(this);
    Profile().Server().Requests().GetClanInvitations([self](const ClanInvitationResponse* reply, bool success) {
        if (!self || !reply || !success) {
            return;
        }
        // The mailbox has to take the reply first, because Refresh reads the invitations back from
        // it and not from the reply.
        self->Profile().Mailbox().HandleClanInvitations(&reply->Invitations);
        self->Refresh();
    });
}

// Each candidate is compared with the growing list, so an id repeated within more is added once
// too. With A and B listed, adding B, C, C gives A, B, C and returns true; adding B alone changes
// nothing and returns false.
bool ClanJoinUI::AppendMissing(std::vector<ClanInfo>& clans, const std::vector<ClanInfo>& more) {
    bool added = false;
    for (const ClanInfo& clan : more) {
        const bool listed =
            std::any_of(clans.begin(), clans.end(), [&clan](const ClanInfo& shown) { return shown.Id == clan.Id; });
        if (!listed) {
            clans.push_back(clan);
            added = true;
        }
    }
    return added;
}

void ClanJoinUI::Refresh() {
    std::vector<ClanInfo> invited;
    for (const MailboxComponent::MailInvitation& invitation : Profile().Mailbox().ClanInvitations()) {
        // An invitation may carry no clan info; it is skipped, as a row would have nothing to
        // show.
        if (invitation.Info) {
            invited.push_back(*invitation.Info);
        }
    }
    if (AppendMissing(Clans, invited)) {
        Scroller->ReloadData();
    }
}

void ClanJoinUI::Find() {
    const std::string& name = InputField->GetText();
    if (!IsSearchable(name)) {
        // NameHint holds a single message: overwriting it while one still stands would put the
        // older one beyond the reach of DismissNameHint.
        DismissNameHint();
        NameHint = UI::ShowGlobalMessage(Localized("clan_ui.enter_name"));
        return;
    }
    Search(name, true);
}

void ClanJoinUI::DismissNameHint() {
    if (NameHint) {
        Destroy(&NameHint->GetSceneObject());
    }
    NameHint = {};
}

bool ClanJoinUI::IsSearchable(const std::string& name) {
    return engine::Text::Length(name) >= MinSearchLength;
}

void ClanJoinUI::Search(const std::string& name, bool showErrors) {
    PlayerProfile& profile = Profile();
    ClanComponent& clan = profile.Clan();
    const Handle<ClanJoinUI> self(this);
    profile.Server().Requests().FindClans(
        name, profile.MainChain().Level(), clan.FindSeason(), clan.FindBasket(),
        profile.Statistics().GetStatistic().Power,
        [self](const ClanFindResponse* reply, bool success) {
            // After a failed search the rows already shown stay.
            if (self && reply && success) {
                self->OnFound(*reply);
            }
        },
        showErrors);
}

void ClanJoinUI::OnFound(const ClanFindResponse& reply) {
    Clans = reply.Clans;
    Scroller->ReloadData();
    Refresh();
}

void ClanJoinUI::CreateClan() {
    const int price = Profile().Clan().Config()->CreatePrice;
    // Gems equal to the price are enough: at a price of 50, 50 gems open the form and 49 do not.
    // When they fall short, this screen stays open.
    if (Profile().Resources().Gems() < price) {
        Profile().Resources().SubstractGems(price, "Clan");
        return;
    }
    const Handle<game::ClanCreateUI> creator = UI::ShowPopup(ClanCreateUI);
    if (creator) {
        ClanInfo fresh;
        fresh.Icon = 0;
        creator->Init(fresh);
    }
    Close();
}

void ClanJoinUI::Close() {
    Destroy(&GetSceneObject());
}

int ClanJoinUI::GetNumberOfCells() {
    return static_cast<int>(Clans.size());
}

float ClanJoinUI::GetCellViewSize(int dataIndex) {
    return ViewTemplate->GetRectTransform().LocalRect().Height;
}

Handle<engine::ListCell> ClanJoinUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    const Handle<ClanPanelUI> row = list.GetCellView(ViewTemplate);
    // An index outside Clans gives back a row that is not filled here, rather than a read past the
    // vector.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(Clans.size())) {
        return row;
    }
    // The row copies its clan in Init, so a later search that replaces Clans does not change which
    // clan the row joins.
    const Handle<ClanJoinUI> self(this);
    row->Init(
        Clans[dataIndex],
        [self] {
            if (self) {
                self->Close();
            }
        },
        ClanPanelUI::DefaultSource, false);
    return row;
}

}
