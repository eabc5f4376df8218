/*
 * Drives a screen that looks up players and lists them with an invitation action. Searches and
 * suggestions both go through Find: the reply is turned into player cards, OnFound filters them
 * into Players, and ReloadList rebuilds the rows. An empty text stands for suggestions, and
 * IsSuggested remembers this for the filter and for the tracking of invitations. Refresh also
 * listens to the friends service from creation to destruction, to keep the counter current.
 */
#include "meta/friends/screens/FriendInviteUI.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/NativeShare.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextInput.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/screens/FriendPanelUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(FriendInviteUI, BehaviourWithPlayerProfile) {
    FIELD(ViewTemplate);
    FIELD(InputField);
    FIELD(FriendsCount);
    FIELD(MyId);
    FIELD(NoFriends);
    METHOD(Search);
    METHOD(Suggestions);
    METHOD(Share);
}

namespace {

/// The shortest search text.
constexpr int MinSearchLength = 4;

}

void FriendInviteUI::WhenCreated() {
    MyId->SetText(Localized("friends.ui.my_id", Profile().PlayfabId()));
    Refresh();
    Profile().Server().Friends().OnChanged.Add(this, &FriendInviteUI::Refresh);
    // The first suggestions load without the player asking, so errors are not to be shown.
    Find({}, false);
}

void FriendInviteUI::WhenDestroyed() {
    // The listener must be removed, or the service would call a destroyed screen; the profile is
    // needed to reach that service.
    if (HasProfile()) {
        Profile().Server().Friends().OnChanged.Remove(this, &FriendInviteUI::Refresh);
    }
}

// Updates the counter and the empty notice but not the rows, so a change in the friends service
// does not rebuild the list.
void FriendInviteUI::Refresh() {
    NoFriends->SetActive(Players.empty());
    const int accepted = static_cast<int>(Profile().Server().Friends().Accepted().size());
    FriendsCount->SetText(engine::Format("{0}/{1}", accepted, Profile().Friends().MaxFriends()));
}

void FriendInviteUI::Find(const std::string& text, bool showError) {
    const Handle<FriendInviteUI> self(this);
    Profile().Server().Requests().FindFriends(
        text, Profile().MainChain().Level(),
        [self, text](const FindFriendResponse* reply, bool success) {
            // On a failed request the previous list stays as it is. The handle is tested because
            // the screen may be closed before the reply arrives.
            if (!success || !reply || !self) {
                return;
            }
            std::vector<Ref<PublicPlayerInfo>> found;
            for (const FriendInfo& info : reply->Friends) {
                // Null cards are left out here, which lets OnFound and ReloadList dereference the
                // cards without a check.
                if (Ref<PublicPlayerInfo> card = self->Profile().Server().Players().GetShortPlayerInfo(info)) {
                    found.push_back(card);
                }
            }
            self->OnFound(text, found);
        },
        showError);
}

void FriendInviteUI::OnFound(const std::string& text, const std::vector<Ref<PublicPlayerInfo>>& found) {
    // Must be set before the filter below, which reads it.
    IsSuggested = text.empty();
    Players = found;
    const std::string own = Profile().PlayfabId();
    FriendsRequests& service = Profile().Server().Friends();
    std::erase_if(Players, [&](const Ref<PublicPlayerInfo>& card) {
        // The player's own card is removed in both cases, but friends are removed from suggestions
        // only: a search still shows them, and accepted ones get no invitation action.
        return card->PlayfabId == own || (IsSuggested && service.IsFriendOrMe(*card, true));
    });
    ReloadList();
    Refresh();
}

void FriendInviteUI::ReloadList() {
    Transform& list = *ViewTemplate->GetTransform().Parent();
    // The template is itself a child of the list, so it is spared; without it there would be
    // nothing to copy below.
    TransformExtensions::DestroyAllChilds(list, &ViewTemplate->GetTransform());
    // The template is switched on so that rows are copied from an active object, and hidden again
    // after the loop.
    ViewTemplate->SetActive(true);
    FriendsRequests& service = Profile().Server().Friends();
    const Handle<FriendInviteUI> self(this);
    for (const Ref<PublicPlayerInfo>& card : Players) {
        Handle<FriendPanelUI> row = Instantiate(ViewTemplate, &list);
        // Only accepted friends lose the invitation. Someone who passes the first check but is not
        // among the accepted can still be invited.
        const bool isFriend = service.IsFriendOrMe(*card, true) &&
                              std::ranges::any_of(service.Accepted(), [&](const Ref<PublicPlayerInfo>& accepted) {
                                  return accepted->PlayfabId == card->PlayfabId;
                              });
        std::function<void(const std::string&)> invite;
        if (!isFriend) {
            invite = [self](const std::string& id) {
                if (self) {
                    self->Invite(id);
                }
            };
        }
        row->Init(card, invite, !card->Friend.has_value());
    }
    ViewTemplate->SetActive(false);
}

void FriendInviteUI::Invite(const std::string& id) {
    // The request is tracked before it is sent and the reply is ignored, so failed invitations are
    // counted too.
    Profile().Friends().TrackSentRequest(IsSuggested ? "Recomendation" : "ById");
    Profile().Server().Requests().InviteFriend(id, [](bool) {});
}

void FriendInviteUI::Search() {
    const std::string text = InputField->GetText();
    // A length of 3 brings the message, 4 is searched. This also keeps an empty field from
    // reaching Find, where it would mean suggestions.
    if (engine::Text::Length(text) < MinSearchLength) {
        UI::ShowGlobalMessage(Localized("friends.ui.enter_name"));
        return;
    }
    Find(text, true);
}

void FriendInviteUI::Suggestions() {
    Find({}, true);
}

/// The invitation goes to the system's share sheet; a desktop's sheet copies it, so the player is told so.
void FriendInviteUI::Share() {
    const std::string id = Profile().PlayfabId();
    // The id is put into the link first, because the message then takes both the id and the
    // finished link.
    const std::string link = engine::Format(ServerConnection::Config().FriendInvtationLink, id);
    const std::string subject = Localized("friends.share.subject");
    const std::string message = Localized("friends.share.messaage", id, link);
    NativeShare::ShareText(subject, message);
    UI::ShowGlobalMessage(Localized("friends.ui.link_copied"));
}

}
