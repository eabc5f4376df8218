/*
 * Shows the clan's messages in a recycling list and sends the player's texts and help requests.
 * WhenCreated asks for the messages and subscribes Refresh to their update event; Refresh copies
 * the cache, sorts the copy and reloads the list, which calls back for cell count, heights and
 * views. Sends go out behind an input blocker, and on success the message is added to the cache as
 * the server returned it. The callbacks hold a Handle to the chat, since it may be gone when they
 * run.
 */
#include "meta/clans/ui/ClanChatUI.h"

#include "core/components/OnDestroyEvent.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextInput.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanChatBoostRequestPanelUI.h"
#include "meta/clans/ui/ClanChatJoinRequestPanelUI.h"
#include "meta/clans/ui/ClanChatPassGiftPanelUI.h"
#include "meta/clans/ui/ClanChatSystemMessagePanelUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanChatUI, BehaviourWithPlayerProfile) {
    FIELD(ClanUI);
    FIELD(BoostRequestPanelUI);
    FIELD(MeBoostRequestPanelUI);
    FIELD(MessagePanelUI);
    FIELD(MeMessagePanelUI);
    FIELD(PassGiftPanelUI);
    FIELD(JoinClanPanel);
    FIELD(LeaveClanPanel);
    FIELD(SystemMessagePanel);
    FIELD(ClanChatJoinRequestPanelUI);
    FIELD(Input);
    FIELD(HelpButton);
    FIELD(HelpButtonEnabledSkin);
    FIELD(HelpButtonDisabledSkin);
    FIELD(ClanName);
    FIELD(ClanIcon);
    FIELD(Scroller);
    METHOD(SendMessage);
    METHOD(RequestBoost);
    METHOD(OnInfo);
}

namespace {

void ShowConnectionError() {
    UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
}

}

ClanRequests& ClanChatUI::Requests() const {
    return Profile().Server().Clan();
}

ClanMessage::Reader ClanChatUI::ReaderOf(PlayerProfile& profile) {
    ClanMessage::Reader reader;
    reader.PlayerId = profile.PlayfabId();
    reader.PassId = profile.Clan().State().PassId;
    reader.HelpAmount = profile.Clan().Config()->HelpAmount;
    return reader;
}

std::int32_t ClanChatUI::SecondsSinceBoostRequest(std::int32_t lastRequest) {
    return TimeComponent::TimestampWithUtcOffset() - lastRequest;
}

bool ClanChatUI::CanRequestBoost(std::int32_t lastRequest) {
    // The comparison is strict, so the wait is 86400 seconds, a full day: after a request at 1000,
    // a press at 87399 is refused and one at 87400 is accepted.
    return SecondsSinceBoostRequest(lastRequest) > BoostRequestPause;
}

void ClanChatUI::WhenCreated() {
    ClanComponent& clan = Profile().Clan();
    if (clan.IsOfficerOrAdmin(Profile().PlayfabId())) {
        Requests().GetApplications();
    }
    // A clan's name is typed by a player, so markup goes off before it is set.
    ClanName->SetMarkup(false);
    ClanName->SetText(clan.Name());
    ClanIcon->Init(&clan.Info());
    Requests().RequestClanMessages();
    Scroller->SetSource(Handle<engine::IListSource>(this));
    Requests().OnChatMessagesUpdated().Add(this, &ClanChatUI::Refresh);
    Input->OnSubmit.Add(this, &ClanChatUI::SendClanMessage);
}

void ClanChatUI::WhenStarted() {
    Refresh();
}

void ClanChatUI::WhenDestroyed() {
    // Requests() goes through the profile, which may already be gone when the chat is destroyed.
    if (HasProfile()) {
        Requests().OnChatMessagesUpdated().Remove(this, &ClanChatUI::Refresh);
    }
}

void ClanChatUI::Refresh() {
    ChatMessages = Requests().ChatMessages();
    // Sorting the copy leaves the cache's own order alone. The indices the list passes back refer
    // to this copy until the next Refresh.
    ClanMessage::Sort(ChatMessages, ReaderOf(Profile()));
    Scroller->ReloadData(1.0f);
    const bool canAsk = CanRequestBoost(Profile().Clan().State().BoostRequestId);
    // Only the look changes: the button is not disabled, and the skin is not updated as time
    // passes, so RequestBoost checks the pause again on each press.
    HelpButton->SetSkin(canAsk ? HelpButtonEnabledSkin : HelpButtonDisabledSkin);
}

void ClanChatUI::SendMessage() {
    // A copy: sending clears the input line that the text would otherwise still refer to.
    const std::string text = Input->GetText();
    SendClanMessage(text);
}

// Both the input line's submit event and SendMessage end here. Empty text is dropped silently,
// before the connection is looked at.
void ClanChatUI::SendClanMessage(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!Profile().Server().HasInternetAndTrustedTime()) {
        ShowConnectionError();
        return;
    }
    ClanMessage message;
    message.Sender = Profile().PlayfabId();
    message.Type = ClanMessageType::Message;
    // Copied before the input is cleared below, because the text may refer to the input line's own
    // string.
    message.Message = text;
    Input->SetText({});
    InputBlockerUI::Show();
    const Handle<ClanChatUI> self(this);
    Profile().Server().Requests().SendClanChatMessage(Profile().Clan().Id(), message,
                                                      [self](bool success, const ClanMessage& stored) {
                                                          // Hidden before the other checks, so that a failed
                                                          // send or a closed chat does not leave input
                                                          // blocked.
                                                          InputBlockerUI::Hide();
                                                          if (success && self) {
                                                              self->Requests().AddMessage(stored);
                                                          }
                                                      });
}

void ClanChatUI::RequestBoost() {
    if (!Profile().Server().HasInternetAndTrustedTime()) {
        ShowConnectionError();
        return;
    }
    const std::int32_t last = Profile().Clan().State().BoostRequestId;
    if (CanRequestBoost(last)) {
        SendBoost();
        return;
    }
    UI::ShowGlobalMessage(Localized("clan_ui.boost_request_timout", SecondsSinceBoostRequest(last)));
}

void ClanChatUI::SendBoost() {
    const std::vector<ClanConfig::GiftRequest>& options = Profile().Clan().Config()->HelpRequests;
    // Without configured requests there is nothing to pick from, and indexing the empty list below
    // would be invalid.
    if (options.empty()) {
        return;
    }
    ClanMessage message;
    message.Sender = Profile().PlayfabId();
    message.Type = ClanMessageType::Boost;
    message.Gift = options[engine::Random::Range(0, static_cast<int>(options.size()))].Name;
    InputBlockerUI::Show();
    const Handle<ClanChatUI> self(this);
    Profile().Server().Requests().SendClanChatMessage(Profile().Clan().Id(), message,
                                                      [self](bool success, const ClanMessage& stored) {
                                                          InputBlockerUI::Hide();
                                                          if (!success || !self) {
                                                              return;
                                                          }
                                                          // The clan component gets the time stamp of the
                                                          // stored message, not a local clock reading, before
                                                          // the message joins the cache.
                                                          self->Profile().Clan().BoostRequest(stored.Timestamp);
                                                          self->Requests().AddMessage(stored);
                                                      });
}

void ClanChatUI::OnInfo() {
    // The field ClanUI hides the class of that name here, so the type needs its namespace.
    const Handle<game::ClanUI> screen = UI::ShowPopup(ClanUI);
    if (!screen) {
        return;
    }
    const Handle<ClanChatUI> self(this);
    screen->GetSceneObject().AddComponent<OnDestroyEvent>()->OnDestroyed.Add([self] {
        // A player who left the clan from the info screen has no chat to return to, so the chat
        // closes too. A player still in the clan keeps it open.
        if (self && !self->Profile().Clan().HasClan()) {
            Destroy(&self->GetSceneObject());
        }
    });
    ClanComponent& clan = Profile().Clan();
    screen->Init(&clan.Info(), &clan.Members(), false);
}

int ClanChatUI::GetNumberOfCells() {
    return static_cast<int>(ChatMessages.size());
}

float ClanChatUI::TemplateHeight(const Handle<engine::ListCell>& cell) const {
    return cell->GetRectTransform().LocalRect().Height;
}

// The height must fit the template that GetCellView picks for the same index. Types without a case
// here, boosts and pass gifts among them, take the plain message template's height.
float ClanChatUI::GetCellViewSize(int dataIndex) {
    const float plain = TemplateHeight(MessagePanelUI);
    if (dataIndex < 0 || dataIndex >= static_cast<int>(ChatMessages.size())) {
        return plain;
    }
    const ClanMessage& message = ChatMessages[dataIndex];
    switch (message.Type) {
    case ClanMessageType::Message:
        // The template has room for text 80 high; only the excess is added. Text 120 high adds 40,
        // text 60 high adds nothing. The player's own messages are measured with this template
        // too.
        return plain + std::max(0.0f, MessagePanelUI->GetPreferredHeight(message.Message) - 80.0f);
    case ClanMessageType::Join:
        return TemplateHeight(JoinClanPanel);
    case ClanMessageType::Leave:
        return TemplateHeight(LeaveClanPanel);
    case ClanMessageType::System:
        // The text gets 20 of extra room, so text 100 high asks for 120, unless the template is
        // taller already.
        return std::max(TemplateHeight(SystemMessagePanel),
                        SystemMessagePanel->GetPreferredHeight(message.Message) + 20.0f);
    default:
        return plain;
    }
}

Handle<engine::ListCell> ClanChatUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(ChatMessages.size())) {
        // The list still needs a cell for an index out of range; it gets a message cell that is
        // not filled.
        return list.GetCellView(MessagePanelUI);
    }
    const ClanMessage& message = ChatMessages[dataIndex];
    const bool own = message.Sender == Profile().PlayfabId();
    // The two panel families share only ListCell as a base, so each has its own handle; the switch
    // sets one of them.
    Handle<ClanChatSystemMessagePanelUI> system;
    Handle<ClanChatMessagePanelUI> cell;
    switch (message.Type) {
    case ClanMessageType::Message:
        cell = list.GetCellView(own ? MeMessagePanelUI : MessagePanelUI);
        break;
    case ClanMessageType::Boost:
        cell = list.GetCellView(own ? MeBoostRequestPanelUI : BoostRequestPanelUI);
        break;
    case ClanMessageType::Pass:
        cell = list.GetCellView(PassGiftPanelUI);
        break;
    case ClanMessageType::Join:
        system = list.GetCellView(JoinClanPanel);
        break;
    case ClanMessageType::Leave:
        system = list.GetCellView(LeaveClanPanel);
        break;
    case ClanMessageType::System:
        system = list.GetCellView(SystemMessagePanel);
        break;
    default:
        // Any type without a case lands here. A new message type is drawn as a join request until
        // it gets a case, and one in GetCellViewSize if its height differs.
        cell = list.GetCellView(ClanChatJoinRequestPanelUI);
        break;
    }
    if (system) {
        system->Init(message);
        return system;
    }
    // Init runs each time a view is asked for, as a reused cell may still show another message.
    cell->Init(message);
    return cell;
}

}
