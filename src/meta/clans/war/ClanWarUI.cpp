/*
 * Runs the war screen: it shows both scores and the attempts left, redraws them when the war
 * component reports a change, and opens the leaderboard and the attack log. Screens enter a shared
 * list when created and leave it when destroyed, which lets other code refresh them through
 * RefreshShown without holding one. The rivals' panel and both popups wait for server answers, so
 * their callbacks check that the screen still exists before using it.
 */
#include "meta/clans/war/ClanWarUI.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/ui/ClanInfoPanelUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarRecordsUI.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

#include <string>
#include <vector>

namespace game {

DESCRIBE(ClanWarUI, Component) {
    FIELD(OurClan);
    FIELD(OpponentsClan);
    FIELD(PlayerPanelUI).Optional();
    FIELD(LeaderboardUI);
    FIELD(RecordsUI);
    FIELD(MyScore);
    FIELD(OpponentScore);
    FIELD(AttempsText);
    FIELD(TextShowTooltip).Optional();
    METHOD(Refresh);
    METHOD(Reload);
    METHOD(Leaderboard);
    METHOD(Records);
}

namespace {

/// The war screens of the scenes now loaded, newest last.
std::vector<Handle<ClanWarUI>>& Shown() {
    static std::vector<Handle<ClanWarUI>> shown;
    return shown;
}

}

void ClanWarUI::RefreshShown() {
    for (const Handle<ClanWarUI>& screen : Shown()) {
        if (screen) {
            screen->Refresh();
        }
    }
}

void ClanWarUI::WhenCreated() {
    Shown().emplace_back(this);
    Profile().ClanWar().OnChanged().Add(this, &ClanWarUI::Refresh);
    Refresh();
    OurClan->Init(&Profile().Clan().Info());
    // Hidden before ShowOpponentClan runs, so that an answer arriving at once is not undone. The
    // panel stays hidden when the war has no opponent or the request brings no info.
    OpponentsClan->GetSceneObject().SetActive(false);
    if (TextShowTooltip) {
        TextShowTooltip->SetTo(Localized("clan_war.info"));
    }
    ShowOpponentClan();
}

void ClanWarUI::WhenDestroyed() {
    // Also sweeps out handles whose screen is already gone.
    std::erase_if(Shown(), [this](const Handle<ClanWarUI>& screen) { return !screen || screen.Get() == this; });
    // The profile may be gone before the screen; while it exists, the subscription is removed so
    // that the war component no longer calls this object.
    if (HasProfile()) {
        Profile().ClanWar().OnChanged().RemoveAll(this);
    }
}

void ClanWarUI::ShowOpponentClan() {
    const std::string opponent = Profile().ClanWar().Map().OpponentClan;
    if (opponent.empty()) {
        return;
    }
    const Handle<ClanWarUI> self(this);
    Profile().Server().Clan().GetClanInfo(
        opponent,
        [self](const ClanInfo* info) {
            if (!self || !info) {
                return;
            }
            self->OpponentsClan->GetSceneObject().SetActive(true);
            self->OpponentsClan->Init(info);
            // The results are not used here: the requests go out ahead of time for the player and
            // hero data that a point's battle window reads by id. No screen is captured, so the
            // loop still runs after the screen closes, as long as a profile exists.
            self->Profile().Server().Clan().GetMembers(info->Id, [](const std::vector<ClanMember>* members) {
                if (!members || !HasProfile()) {
                    return;
                }
                for (const ClanMember& member : *members) {
                    Profile().Server().Players().UpdateShortPlayerInfo(member.PlayfabId);
                    Profile().Server().Heroes().GetHeroInfo(member.PlayfabId);
                }
            });
        },
        true);
}

void ClanWarUI::Refresh() {
    const ClanWarComponent& war = Profile().ClanWar();
    MyScore->SetText(std::to_string(war.Map().MyScore));
    OpponentScore->SetText(std::to_string(war.Map().OpponentScore));
    AttempsText->SetText(std::to_string(war.RemainAttemps()));
}

void ClanWarUI::Reload() {
    Game::StartClanWar();
}

void ClanWarUI::Leaderboard() {
    const Handle<ClanWarUI> self(this);
    InputBlockerUI::Show();
    Profile().Server().Requests().ClanWarRecords([self](const ClanWarRecordsResponse* answer, bool success) {
        // Comes before the checks, because returning first would leave input blocked after a
        // failed request or a closed screen.
        InputBlockerUI::Hide();
        if (!self || !answer || !success) {
            return;
        }
        PlayerProfile& profile = self->Profile();
        const Ref<LeaderboardRequests::Leaderboard> board =
            ClanWarRecordsResponse::CreateLeaderboard(answer->Records, profile);
        if (const Handle<game::LeaderboardUI> popup = UI::ShowPopup(self->LeaderboardUI)) {
            const Ref<ClanWarConfig>& config = profile.ClanWar().Config();
            // Without a configuration the board opens with no points icon.
            popup->Init(board, {}, config ? config->PointsIcon : nullptr);
        }
    });
}

void ClanWarUI::Records() {
    const Handle<ClanWarUI> self(this);
    InputBlockerUI::Show();
    // Asks the server anew on each call, sharing nothing with Leaderboard. The popup is filled
    // inside the callback, where the answer has just been checked for null.
    Profile().Server().Requests().ClanWarRecords([self](const ClanWarRecordsResponse* answer, bool success) {
        InputBlockerUI::Hide();
        if (!self || !answer || !success) {
            return;
        }
        if (const Handle<ClanWarRecordsUI> popup = UI::ShowPopup(self->RecordsUI)) {
            popup->Init(*answer);
        }
    });
}

}
