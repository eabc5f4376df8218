/*
 * Decides which actions the player may take on a clan member and carries them out. Init stores the
 * member and shows the permitted buttons; a kick, rank or leadership button then asks for a text,
 * sends its request and finishes in AfterRequest. That completion posts the text on success,
 * refreshes the owner's screen and reads the member again from the clan, so Member and the buttons
 * follow the new state. Encouragement has no request of its own and goes straight to the chat.
 * Replies can come after the menu has closed, so the callbacks test a Handle to it first.
 */
#include "meta/clans/ui/ClanMemberPanelContextMenuUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/menu/InputPopup.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanMemberPanelContextMenuUI, BehaviourWithPlayerProfile) {
    FIELD(InfoButton);
    FIELD(RemoveButton);
    FIELD(ChangeLeaderButton);
    FIELD(SetOfficerButton);
    // The one field that may be left unset; Init tests it before use, while the other buttons are
    // used unchecked.
    FIELD(SetOfficerButtonText).Optional();
    FIELD(EncourageButton);
    FIELD(InputPopupTemplate);
    METHOD(OnInfo);
    METHOD(OnRemove);
    METHOD(OnChangeLeader);
    METHOD(OnSetOfficer);
    METHOD(OnEncourage);
    METHOD(Close);
}

// A leader gets all four rights over a plain member or an officer, but only kick and leadership
// over a row of another status. An officer who is not the leader can kick and encourage a plain
// member, and can only encourage a fellow officer.
ClanMemberPanelContextMenuUI::Rights ClanMemberPanelContextMenuUI::RightsOver(bool playerIsLeader, bool playerIsOfficer,
                                                                              ClanMemberStatus rowStatus) {
    const bool member = rowStatus == ClanMemberStatus::Member;
    const bool officerRow = rowStatus == ClanMemberStatus::Oficer;
    Rights rights;
    rights.Leadership = playerIsLeader;
    rights.Officer = playerIsLeader && (member || officerRow);
    rights.Kick = playerIsLeader || (playerIsOfficer && member);
    rights.Encourage = (playerIsLeader || playerIsOfficer) && (member || officerRow);
    return rights;
}

// Also called again by FollowMember with the menu's own Clan and RefreshUI. That works because
// refresh is taken by value: the move empties the parameter, not the stored callback.
void ClanMemberPanelContextMenuUI::Init(const ClanInfo& clan, const ClanMember& member, std::function<void()> refresh) {
    Clan = clan;
    Member = member;
    RefreshUI = std::move(refresh);
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Member.PlayfabId);
    // Without a card the name is empty, and the confirmation texts are then built with an empty
    // name.
    MemberName = card ? card->Name : std::string();
    ClanComponent& component = Profile().Clan();
    const std::string me = Profile().PlayfabId();
    // Rank counts only in the player's own clan. For a member of another clan both flags are
    // false, so just the info button remains.
    const bool ownClan = component.HasClan() && Clan.Id == component.Id();
    const bool leader = ownClan && component.IsAdmin(me);
    const bool officer = ownClan && component.IsOfficerOrAdmin(me);
    const Rights rights = RightsOver(leader, officer, Member.Status);
    InfoButton->SetActive(true);
    RemoveButton->SetActive(rights.Kick);
    ChangeLeaderButton->SetActive(rights.Leadership);
    SetOfficerButton->SetActive(rights.Officer);
    EncourageButton->SetActive(rights.Encourage);
    if (SetOfficerButtonText) {
        // One button serves both directions: it reads as demotion on an officer's row and as
        // promotion otherwise.
        const bool demote = Member.Status == ClanMemberStatus::Oficer;
        SetOfficerButtonText->SetText(
            Localized(demote ? "clan_ui.demote_officer_button" : "clan_ui.set_officer_button"));
    }
}

void ClanMemberPanelContextMenuUI::OnInfo() {
    // The card is looked up again rather than kept from Init, so one that was absent then can
    // still be found now; without it no popup opens.
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Member.PlayfabId);
    if (!card) {
        return;
    }
    if (const Handle<PlayerInfoUI> popup = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        popup->Init(card, "Clan");
    }
}

// The three texts are localisation keys, and the member's name is filled into the description and
// the default text.
void ClanMemberPanelContextMenuUI::ShowConfirmation(const std::string& title, const std::string& description,
                                                    const std::string& defaultText,
                                                    std::function<void(const std::string&)> confirm) {
    const Handle<InputPopup> popup = UI::ShowPopup(InputPopupTemplate);
    if (!popup) {
        return;
    }
    popup->Init(
        Localized(title), Localized(defaultText, MemberName),
        [confirm = std::move(confirm)](const std::optional<std::string>& text) {
            // No value means that confirm does not run. An empty text is still a value: the action
            // goes ahead, and AfterChange then posts nothing.
            if (text) {
                confirm(*text);
            }
        },
        // The input line shows its text as typed; the description is drawn with markup.
        Localized(description, engine::RichText::Escape(MemberName)));
}

void ClanMemberPanelContextMenuUI::AfterChange(const std::string& text) {
    if (!text.empty()) {
        SendClanMessage(text, ClanMessageType::Message);
    }
}

// The text is captured by value because the reply comes after the confirmation popup's callback
// has returned. The chat message waits for success, so a refused kick is not announced, but the
// refresh and the second look at the member follow a failure too.
std::function<void(bool)> ClanMemberPanelContextMenuUI::AfterRequest(const std::string& text) {
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    return [self, text](bool success) {
        if (!self) {
            return;
        }
        if (success) {
            self->AfterChange(text);
        }
        if (self->RefreshUI) {
            self->RefreshUI();
        }
        self->FollowMember();
    };
}

/// The menu stays open after an action; it shows the member as the clan now has them, so that a second press acts
/// on the new rank rather than the old one, and it goes once the member has left.
void ClanMemberPanelContextMenuUI::FollowMember() {
    const std::vector<ClanMember>& members = Profile().Clan().Members();
    const auto current = std::find_if(members.begin(), members.end(), [this](const ClanMember& member) {
        return member.PlayfabId == Member.PlayfabId;
    });
    // After a successful kick the member is no longer in the list, so the menu closes; after a
    // promotion the entry is still there and Init redraws the buttons for its new status.
    if (current == members.end()) {
        Close();
        return;
    }
    Init(Clan, *current, RefreshUI);
}

void ClanMemberPanelContextMenuUI::OnRemove() {
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    ShowConfirmation("clan_ui.kick_confirmation", "clan_ui.kick_description", "clan_ui.kick_default_message",
                     [self](const std::string& text) {
                         if (!self) {
                             return;
                         }
                         // Leave serves for a kick as well: the member passed to it is the one who
                         // goes.
                         self->Profile().Server().Clan().Leave(self->AfterRequest(text), self->Member);
                     });
}

void ClanMemberPanelContextMenuUI::OnChangeLeader() {
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    ShowConfirmation("clan_ui.change_leader_confirmation", "clan_ui.change_leader_description",
                     "clan_ui.change_leader_default_message", [self](const std::string& text) {
                         if (!self) {
                             return;
                         }
                         self->Profile().Server().Clan().ChangeLeaderShip(self->Member, self->AfterRequest(text));
                     });
}

void ClanMemberPanelContextMenuUI::OnSetOfficer() {
    // The rank is read when the button is pressed and selects the matching set of texts, for
    // example "clan_ui.demote_officer_confirmation" for an officer. The request is the same either
    // way and receives the member with the status stored here.
    const bool demote = Member.Status == ClanMemberStatus::Oficer;
    const std::string prefix = demote ? "clan_ui.demote_officer_" : "clan_ui.set_officer_";
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    ShowConfirmation(prefix + "confirmation", prefix + "description", prefix + "default_message",
                     [self](const std::string& text) {
                         if (!self) {
                             return;
                         }
                         self->Profile().Server().Clan().SetOfficer(self->Member, self->AfterRequest(text));
                     });
}

// No clan data changes here, so there is no refresh and no second look at the member; an empty
// text does nothing at all.
void ClanMemberPanelContextMenuUI::OnEncourage() {
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    ShowConfirmation("clan_ui.encourage_confirmation", "clan_ui.encourage_description",
                     "clan_ui.encourage_default_message", [self](const std::string& text) {
                         if (self) {
                             self->AfterChange(text);
                         }
                     });
}

void ClanMemberPanelContextMenuUI::Close() {
    Destroy(&GetSceneObject());
}

void ClanMemberPanelContextMenuUI::SendClanMessage(const std::string& text, ClanMessageType kind) {
    ClanMessage message;
    message.Sender = Profile().PlayfabId();
    message.Message = text;
    message.Type = kind;
    const Handle<ClanMemberPanelContextMenuUI> self(this);
    Profile().Server().Requests().SendClanChatMessage(Profile().Clan().Id(), message,
                                                      [self](bool success, const ClanMessage& stored) {
                                                          if (success && self) {
                                                              // The chat receives the message as the reply
                                                              // returned it, not the local one built above, and a
                                                              // failed send adds nothing.
                                                              self->Profile().Server().Clan().AddMessage(stored);
                                                          }
                                                      });
}

}
