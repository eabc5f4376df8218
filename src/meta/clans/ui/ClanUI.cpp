/*
 * Shows one clan from a local copy of its data and member list, and updates that copy as server
 * answers arrive. Init stores what the caller already has, sends two requests and draws at once; a
 * usable answer overwrites its part of the copy and calls Refresh, which redraws buttons, texts
 * and rows. For the player's own clan, Refresh takes the members from the profile instead.
 * Callbacks hold a Handle and test it before touching the screen, because the screen can close
 * before an answer comes.
 */
#include "meta/clans/ui/ClanUI.h"

#include "core/components/OnDestroyEvent.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanCreateUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanMemberPanelUI.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanUI, BehaviourWithPlayerProfile) {
    FIELD(ClanMemberPanelUI);
    FIELD(ClanCreateUI);
    FIELD(Name);
    FIELD(Description);
    FIELD(Type);
    FIELD(ClanLevel);
    FIELD(Level);
    FIELD(MebmersCount);
    FIELD(ClanPoints);
    FIELD(ClanPointsSlider);
    FIELD(ClanIcon);
    FIELD(TimerPanel).Optional();
    FIELD(Timer).Optional();
    FIELD(EditButton);
    FIELD(EnterButton);
    FIELD(LeaveButton);
    FIELD(RecruitButton).Optional();
    FIELD(Scroller);
    METHOD(OnEdit);
    METHOD(OnEnter);
    METHOD(OnRecruit);
    METHOD(OnLeave);
}

// The sort must be stable: Refresh sorts again on redraws, and with std::sort members of equal
// coins could swap places, and with them their rank, for no visible reason. Coins of 50, 80, 50
// come out as 80, 50, 50, with the first 50 still ahead of the second.
void ClanUI::SortByCoins(std::vector<ClanMember>& members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const ClanMember& a, const ClanMember& b) { return a.Coins > b.Coins; });
}

// Both pointers are read during this call alone and their contents copied, so the caller may pass
// the profile's own clan info, and later changes to the copy don't reach it.
void ClanUI::Init(const game::ClanInfo* info, const std::vector<ClanMember>* members, bool hideButtons) {
    if (!info) {
        Destroy(&GetSceneObject());
        return;
    }
    ClanInfo = *info;
    HideButtons = hideButtons;
    if (members) {
        Members = *members;
        SortByCoins(Members);
    }
    // Both requests take the id from ClanInfo, so they have to follow the copy above.
    RequestMembers();
    RequestInfo();
    // Has to run before the timer part, which reads the MyClan that Refresh works out.
    Refresh();
    if (!Timer) {
        return;
    }
    if (TimerPanel) {
        TimerPanel->SetActive(MyClan);
    }
    if (MyClan) {
        // Fills the text at once, so that it isn't left blank until the first repeated call.
        UpdateTimer();
        CallRepeating(1.0f, 1.0f, &ClanUI::UpdateTimer);
    }
}

void ClanUI::RequestMembers() {
    const Handle<ClanUI> self(this);
    // Remembered now because the profile's clan can change while the request is under way. The
    // message below appears when the clan was the player's at the request but no longer is at the
    // answer.
    const bool wasMyClan = ClanInfo.Id == Profile().Clan().Id();
    Profile().Server().Clan().GetMembers(ClanInfo.Id, [self, wasMyClan](const std::vector<ClanMember>* members) {
        // A null answer keeps the list that is already on screen.
        if (!self || !members) {
            return;
        }
        self->Members = *members;
        SortByCoins(self->Members);
        if (wasMyClan && self->Profile().Clan().Id() != self->ClanInfo.Id) {
            UI::ShowGlobalMessage(Localized("clan_ui.kick_message"));
        }
        self->Refresh();
    });
}

void ClanUI::RequestInfo() {
    const Handle<ClanUI> self(this);
    Profile().Server().Clan().GetClanInfo(
        ClanInfo.Id,
        [self](const game::ClanInfo* info) {
            // An answer for another clan is dropped: taking it would change the id that MyClan and
            // joining depend on.
            if (self && info && info->Id == self->ClanInfo.Id) {
                self->ClanInfo = *info;
                self->Refresh();
            }
        },
        true);
}

// The first steps settle MyClan and Members, which the three refreshes below read, so they must
// come first. MyClan is worked out anew each time because the player can join or lose the clan
// while the screen is open.
void ClanUI::Refresh() {
    ClanComponent& clan = Profile().Clan();
    MyClan = ClanInfo.Id == clan.Id();
    if (MyClan) {
        Members = clan.Members();
        SortByCoins(Members);
    }
    RefreshButtons();
    RefreshTexts();
    RefreshRows();
}

void ClanUI::RefreshButtons() {
    ClanComponent& clan = Profile().Clan();
    const ClanConfig& config = *clan.Config();
    const std::string me = Profile().PlayfabId();
    const bool leader = MyClan && clan.IsAdmin(me);
    EditButton->SetActive(!HideButtons && leader);
    const bool unlocked = config.Feature && config.Feature->IsUnlocked();
    // The level limit is inclusive: with MinLevel 15 a player at main chain level 14 doesn't see
    // the button, one at 15 does.
    EnterButton->SetActive(!HideButtons && unlocked && !clan.HasClan() &&
                           Profile().MainChain().Level() >= ClanInfo.MinLevel);
    LeaveButton->SetActive(!HideButtons && clan.HasClan() && MyClan);
    if (RecruitButton) {
        RecruitButton->SetActive(!HideButtons && CanRecruit());
    }
}

// Counts the shown Members, so it relies on Refresh having filled them. With MaxMembers 30, a clan
// of 29 can recruit and one of 30 can't. Recruit is the earliest time for the next call: if it is
// 1060, the button is withheld at 1059 and allowed from 1060, but it appears only with the next
// Refresh.
bool ClanUI::CanRecruit() const {
    ClanComponent& clan = Profile().Clan();
    return MyClan && clan.IsAdmin(Profile().PlayfabId()) && ClanInfo.Open &&
           static_cast<int>(Members.size()) < clan.Config()->MaxMembers &&
           TimeComponent::Timestamp() >= ClanInfo.Recruit;
}

void ClanUI::RefreshTexts() {
    const ClanConfig& config = *Profile().Clan().Config();
    // Markup is off for the name and description, so that tags typed into them show as plain
    // characters instead of changing the layout.
    Name->SetMarkup(false);
    Name->SetText(ClanInfo.Name);
    Description->SetMarkup(false);
    Description->SetText(ClanInfo.Description);
    MebmersCount->SetText(engine::Format("{0}/{1}", static_cast<int>(Members.size()), config.MaxMembers));
    ClanLevel->SetText(Localized("common.level", ClanInfo.Level));
    Type->SetText(Localized(ClanInfo.Open ? "clan_create.type_open" : "clan_create.type_by_invite"));
    Level->SetText(engine::Format("{0}", ClanInfo.MinLevel));
    // A negative icon index falls back to icon 0.
    ClanIcon->Init(std::max(ClanInfo.Icon, 0));
    // The slider's maximum is kept at 1 or more so that its range is never empty, while the text
    // shows the real figure. 250 points of 1000 give a slider at a quarter and "250/1000"; a need
    // of 0 gives a maximum of 1 and a text ending in "/0".
    const int needed = config.GetPointForLevel(ClanInfo.Level);
    ClanPointsSlider->SetMaxValue(static_cast<float>(std::max(needed, 1)));
    ClanPointsSlider->SetValue(static_cast<float>(ClanInfo.Points));
    ClanPoints->SetText(engine::Format("{0}/{1}", ClanInfo.Points, needed));
}

/// The rows stand in a column under the template; they are kept and refilled, and the list starts at its top.
void ClanUI::RefreshRows() {
    const Handle<engine::Transform> column = ClanMemberPanelUI->GetTransform().Parent();
    // The template is switched on while it is copied and off again afterwards, so that it never
    // stands in the list as a row of its own.
    ClanMemberPanelUI->GetSceneObject().SetActive(true);
    while (_rows.size() < Members.size()) {
        _rows.push_back(Instantiate(ClanMemberPanelUI, column));
    }
    ClanMemberPanelUI->GetSceneObject().SetActive(false);
    PlayerRequests& players = Profile().Server().Players();
    const Handle<ClanUI> self(this);
    for (size_t index = 0; index < _rows.size(); ++index) {
        const Handle<game::ClanMemberPanelUI>& row = _rows[index];
        // Rows left from a longer list are hidden, not destroyed: with 20 rows and 12 members,
        // indices 12 to 19 end up here.
        if (index >= Members.size()) {
            row->GetSceneObject().SetActive(false);
            continue;
        }
        const ClanMember& member = Members[index];
        row->Init(players.GetShortPlayerInfo(member.PlayfabId), {}, true);
        row->InitClan(ClanInfo, member, [self] {
            if (self) {
                self->Refresh();
            }
        });
        // Members is sorted by now, so the index is the rank, starting from 0 for the first place.
        // Members of another clan get -1, meaning no place.
        row->InitRewards(MyClan ? static_cast<int>(index) : -1);
    }
    // The list starts again from its top, where the best of the contest stand.
    Scroller->StopMovement();
    // Comes after StopMovement, since a fling still running could carry the list away from the top
    // again.
    Scroller->SetVerticalNormalizedPosition(1.0f);
}

// Timer is optional but isn't tested here; Init calls and schedules this only when it is set. One
// second left is still formatted as a time, while 0 or less shows a dash.
void ClanUI::UpdateTimer() {
    const int left = Profile().CascadeSeason().EndTimestamp() - TimeComponent::Timestamp();
    Timer->SetText(left < 1 ? std::string("-") : ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(left));
}

void ClanUI::OnEdit() {
    const Handle<game::ClanCreateUI> editor = UI::ShowPopup(ClanCreateUI);
    if (!editor) {
        return;
    }
    const Handle<ClanUI> self(this);
    // Tied to the popup's destruction, so the screen picks up the profile's current info however
    // the editor was closed, with or without a change.
    editor->GetSceneObject().AddComponent<OnDestroyEvent>()->OnDestroyed.Add([self] {
        if (self) {
            self->ClanInfo = self->Profile().Clan().Info();
            self->Refresh();
        }
    });
    // The editor works on a copy, which keeps unfinished edits out of the profile's own info.
    editor->Init(Profile().Clan().Info().Copy());
}

void ClanUI::OnEnter() {
    const Handle<ClanUI> self(this);
    Profile().Server().Clan().TryJoin(ClanInfo, "ClanUI", [self](ClanRequests::JoinResult result) {
        if (!self) {
            return;
        }
        if (result == ClanRequests::JoinResult::Joined) {
            // The list on screen dates from before the joining, so it is requested again. The
            // redraw waits for the answer but happens even if that is null, because the buttons
            // have to change too.
            self->Profile().Server().Clan().GetMembers(self->ClanInfo.Id,
                                                       [self](const std::vector<ClanMember>* members) {
                                                           if (!self) {
                                                               return;
                                                           }
                                                           if (members) {
                                                               self->Members = *members;
                                                               SortByCoins(self->Members);
                                                           }
                                                           self->Refresh();
                                                       });
        } else if (result == ClanRequests::JoinResult::Ask) {
            self->Refresh();
        }
    });
}

void ClanUI::OnRecruit() {
    const Handle<ClanUI> self(this);
    Profile().Server().Clan().Recruit([self](bool success) {
        if (!self) {
            return;
        }
        if (!success) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
            return;
        }
        SystemMessageUI::Show(Localized("clan_ui.recruit_activated"), Localized("common.close"));
        // Only this time is taken over from the profile. Without it CanRecruit would go on
        // comparing with the old time and the button would stay.
        self->ClanInfo.Recruit = self->Profile().Clan().Info().Recruit;
        self->Refresh();
    });
}

void ClanUI::OnLeave() {
    const Handle<ClanUI> self(this);
    SystemMessageUI::Message message;
    message.MainText = Localized("clan_ui.leave.text");
    message.Caption = Localized("clan_ui.leave.caption");
    message.NoButtonText = Localized("Cancel_Button_Text");
    message.OkButtonText = Localized("OK_Button_Text");
    message.NoCloseAction = [] {};
    message.YesAction = [self] {
        if (self) {
            self->LeaveConfirmed();
        }
    };
    SystemMessageUI::Show(message);
}

void ClanUI::LeaveConfirmed() {
    const Handle<ClanUI> self(this);
    Profile().Server().Clan().Leave([self](bool success) {
        // Tested before the handle, so a failure is reported even if the screen has closed
        // meanwhile. On success the screen destroys itself instead of redrawing.
        if (!success) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
            return;
        }
        if (self) {
            Destroy(&self->GetSceneObject());
        }
    });
}

}
