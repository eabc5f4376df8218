/*
 * Fills the friends tab from the friends service, the friends component and the weekly event of
 * the profile. Refresh does the redraw; it runs on creation, on the OnChanged events while the tab
 * is enabled, and from the callbacks of gifts and chests. It sorts the players into SortedFriends
 * and then builds the rows anew from templates, so rows keep nothing between two redraws. A
 * routine updates the timer text once a second in between. Callbacks that may run later hold a
 * Handle to the view and check it first.
 */
#include "meta/friends/screens/FriendsListUI.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/FriendsWeeklyEventComponent.h"
#include "meta/friends/screens/FriendInviteUI.h"
#include "meta/friends/screens/FriendPanelUI.h"
#include "meta/friends/screens/FriendsNotificationBudge.h"
#include "meta/friends/screens/FriendsSendEnergyUI.h"
#include "meta/friends/screens/PendingApproveFriendPanelUI.h"
#include "meta/grand_kickoff/ChestIndicator.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "platform/application/LaunchLink.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(FriendsListUI, BehaviourWithPlayerProfile) {
    FIELD(FriendPanelUI);
    FIELD(PendingApproveFriendPanelUI);
    FIELD(RequestHeader);
    FIELD(FriendsHeader);
    FIELD(FriendInviteUI);
    FIELD(SendEnergyUI).Optional();
    FIELD(NoFriendsPanel);
    FIELD(NoFriendsButton);
    FIELD(HasFriendsButtons);
    FIELD(SendAndRecieveButton);
    FIELD(SendAndRecieveButtonEnabledSkin);
    FIELD(SendAndRecieveButtonDisabledSkin);
    FIELD(FriendsNotificationBudge).Optional();
    FIELD(WeeklyTimerText);
    FIELD(WeeklyProgressSlider);
    FIELD(WeeklyProgressText);
    FIELD(WeeklyProgressStart).Optional();
    FIELD(WeeklyChests);
    METHOD(InviteFriend);
    METHOD(SendAndRecieve);
}

namespace {

constexpr std::string_view InvitationParameter = "addfriend=";

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

}

// Takes everything after the first "addfriend=" up to the end of the text, so the id has to be the
// last thing in the link: "x?addfriend=AB12" gives "AB12". A link without the parameter gives an
// empty id, which AcceptInvitationLink takes as no invitation.
std::string FriendsListUI::InvitationId(const std::string& url) {
    const size_t at = url.find(InvitationParameter);
    if (at == std::string::npos) {
        return {};
    }
    return url.substr(at + InvitationParameter.size());
}

void FriendsListUI::WhenCreated() {
    AcceptInvitationLink();
    Refresh();
}

/// A game opened through a friend's invitation link invites that friend.
void FriendsListUI::AcceptInvitationLink() {
    const std::string id = InvitationId(LaunchLink::Url());
    if (id.empty()) {
        return;
    }
    Profile().Friends().TrackSentRequest("GetInvitation");
    // The answer is ignored, as nothing on this screen waits for it.
    Profile().Server().Requests().InviteFriend(id, [](bool) {});
}

// Each opening asks the service for fresh data and pairs OnPopupOpened with the OnPopupClosed in
// WhenDisabled. The routine handle is kept so that WhenDisabled can stop it.
void FriendsListUI::WhenEnabled() {
    Profile().Server().Friends().Request();
    Subscribe();
    Profile().FriendsWeeklyEvent().OnPopupOpened();
    _timer = StartRoutine(TimerLoop(this));
}

void FriendsListUI::WhenDisabled() {
    Unsubscribe();
    // The profile may already be gone when the tab is switched off, so the event is only told
    // while there is one. The routine is stopped in either case.
    if (HasProfile()) {
        Profile().FriendsWeeklyEvent().OnPopupClosed();
        Profile().FriendsWeeklyEvent().RefreshEventActivity();
    }
    StopRoutine(_timer);
}

void FriendsListUI::Subscribe() {
    // Removing first keeps a repeated call from registering Refresh twice, which would rebuild the
    // list twice for each change.
    Unsubscribe();
    Profile().Server().Friends().OnChanged.Add(this, &FriendsListUI::Refresh);
    Profile().FriendsWeeklyEvent().OnChanged.Add(this, &FriendsListUI::Refresh);
}

void FriendsListUI::Unsubscribe() {
    if (!HasProfile()) {
        return;
    }
    Profile().Server().Friends().OnChanged.Remove(this, &FriendsListUI::Refresh);
    Profile().FriendsWeeklyEvent().OnChanged.Remove(this, &FriendsListUI::Refresh);
}

// Static and given a handle, so the routine does not lean on a view that may be destroyed while it
// sleeps. The handle is tested again after the wait for the same reason. The first tick comes
// after a second; until then the text set by RefreshWeeklyEvent stands.
Routine FriendsListUI::TimerLoop(Handle<FriendsListUI> view) {
    while (view) {
        co_yield WaitSeconds(1.0f);
        if (view) {
            view->UpdateTimer();
        }
    }
}

// --- The list -------------------------------------------------------------------------------------------------------

void FriendsListUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FriendsRequests& service = Profile().Server().Friends();
    // With new data announced, this pass only requests it and leaves the widgets as they are. The
    // redraw is left to a later Refresh, such as the one bound to the service's OnChanged.
    if (service.HasNewData()) {
        service.Request();
        return;
    }
    const std::vector<Ref<PublicPlayerInfo>>& accepted = service.Accepted();
    // The panel needs both lists empty, the button only the accepted one. With no friends and one
    // waiting request the panel is hidden, since the list has a row to show, but the button stays.
    NoFriendsPanel->SetActive(accepted.empty() && service.PendingApprove.empty());
    NoFriendsButton->SetActive(accepted.empty());
    HasFriendsButtons->SetActive(!accepted.empty());
    // The order matters from here on: the snapshots are synced before anything below asks the
    // event for levels, and SortFriends fills SortedFriends before ReloadList reads it.
    Profile().FriendsWeeklyEvent().SyncSnapshots(accepted);
    SortFriends();
    RefreshGiftButton();
    RefreshWeeklyEvent();
    ReloadList();
    // Cleared before the badge is refreshed, so that the badge already reads the new state.
    Profile().Friends().ClearNotification();
    if (FriendsNotificationBudge) {
        FriendsNotificationBudge->Refresh();
    }
}

/// The player leads the ties, as he comes first before a stable sort.
void FriendsListUI::SortFriends() {
    SortedFriends.clear();
    // Without a card for the player the list holds the friends alone, and the places are counted
    // among them.
    if (Ref<PublicPlayerInfo> own = Profile().Server().Players().GetShortPlayerInfo(Profile().PlayfabId())) {
        SortedFriends.push_back(own);
    }
    for (const Ref<PublicPlayerInfo>& card : Profile().Server().Friends().Accepted()) {
        SortedFriends.push_back(card);
    }
    const FriendsWeeklyEventComponent& weekly = Profile().FriendsWeeklyEvent();
    // More levels come first. With the player at 5, one friend at 8 and another at 5, the order is
    // the first friend, the player, the second friend. The comparison must stay strict, as the
    // sort requires it.
    std::ranges::stable_sort(SortedFriends, [&](const Ref<PublicPlayerInfo>& a, const Ref<PublicPlayerInfo>& b) {
        return weekly.GetLevelsPassed(a.Get()) > weekly.GetLevelsPassed(b.Get());
    });
}

void FriendsListUI::RefreshGiftButton() {
    const bool active = Profile().Friends().HasGiftsToExchange(Count(Profile().Server().Friends().Accepted()));
    SendAndRecieveButton->SetInteractable(active);
    SendAndRecieveButton->SetSkin(active ? SendAndRecieveButtonEnabledSkin : SendAndRecieveButtonDisabledSkin);
}

// With the friend list full no request can be shown for acceptance: at a limit of 50, 50 friends
// give 0 and 49 give all the waiting ones. ReloadList uses the result as its loop bound over
// PendingApprove, so it must not exceed that list's size.
int FriendsListUI::ShownPendingCount() const {
    FriendsRequests& service = Profile().Server().Friends();
    const bool full = Count(service.Accepted()) >= Profile().Friends().MaxFriends();
    return full ? 0 : Count(service.PendingApprove);
}

/// The request header and the waiting players, then the friends header, when any wait; then the sorted friends.
void FriendsListUI::ReloadList() {
    Transform& list = *FriendPanelUI->GetTransform().Parent();
    // The templates and headers are children of the same list as the rows, so they must be spared
    // here: the code below copies the templates and moves the headers.
    const std::vector<Handle<SceneObject>> kept{
        &FriendPanelUI->GetSceneObject(), &PendingApproveFriendPanelUI->GetSceneObject(), RequestHeader, FriendsHeader};
    TransformExtensions::DestroyAllChilds(list, [&](Transform& child) {
        return std::ranges::find(kept, Handle<SceneObject>(&child.GetSceneObject())) != kept.end();
    });
    const int pending = ShownPendingCount();
    RequestHeader->SetActive(pending > 0);
    FriendsHeader->SetActive(pending > 0);
    // Moves the header behind the children present, so that the rows created next come after it.
    // The friends header is moved the same way once the waiting rows are in, which gives the order
    // header, requests, header, friends.
    RequestHeader->GetTransform().SetSiblingIndex(list.ChildCount());
    const std::vector<Ref<PublicPlayerInfo>>& waiting = Profile().Server().Friends().PendingApprove;
    FriendsRequests* service = &Profile().Server().Friends();
    const Handle<FriendsRequests> requests(service);
    for (int i = 0; i < pending; ++i) {
        // The template is switched on before it is copied, so that the copy starts active, and is
        // hidden again after the loop.
        PendingApproveFriendPanelUI->SetActive(true);
        Handle<game::PendingApproveFriendPanelUI> row = Instantiate(PendingApproveFriendPanelUI, &list);
        row->Init(
            waiting[i],
            [requests](const std::string& id) {
                if (requests) {
                    requests->AcceptFriend(id);
                }
            },
            true);
    }
    PendingApproveFriendPanelUI->SetActive(false);
    FriendsHeader->GetTransform().SetSiblingIndex(list.ChildCount());
    const Handle<FriendsListUI> self(this);
    for (int i = 0; i < Count(SortedFriends); ++i) {
        FriendPanelUI->SetActive(true);
        Handle<game::FriendPanelUI> row = Instantiate(FriendPanelUI, &list);
        row->Init(SortedFriends[i], {}, true);
        // The player's own row gets no InitGift, so its gift stays hidden as Init left it.
        if (SortedFriends[i]->PlayfabId != Profile().PlayfabId()) {
            row->InitGift([self] {
                if (self) {
                    self->Refresh();
                }
            });
        }
        // Must follow Init, which resets the weekly part. The index in the sorted list is the
        // place in the race.
        row->InitWeekly(i);
    }
    FriendPanelUI->SetActive(false);
}

// --- The weekly race ------------------------------------------------------------------------------------------------

void FriendsListUI::UpdateTimer() {
    const FriendsWeeklyEventComponent& weekly = Profile().FriendsWeeklyEvent();
    if (!WeeklyTimerText || !weekly.IsActive()) {
        return;
    }
    // Held at zero, so a race past its end shows no negative time until the event stops being
    // active.
    const int remain = std::max(0, weekly.EndTimestamp() - FriendsWeeklyEventComponent::Timestamp());
    WeeklyTimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

// The text shows the total against the first threshold still above it, or against the highest one
// when all are reached. With thresholds 5, 10 and 20, a total of 7 reads "7/10" and a total of 25
// reads "25/20". This counts on the thresholds being listed in rising order.
void FriendsListUI::RefreshWeeklyEvent() {
    FriendsWeeklyEventComponent& weekly = Profile().FriendsWeeklyEvent();
    const int total = weekly.GetDisplayTotalLevels(Profile().Server().Friends().Accepted());
    int top = 0;
    int next = -1;
    for (const FriendsWeeklyEventConfig::Threshold& threshold : weekly.Thresholds()) {
        top = std::max(top, threshold.LevelsRequired);
        if (next < 0 && threshold.LevelsRequired > total) {
            next = threshold.LevelsRequired;
        }
    }
    WeeklyProgressSlider->SetMinValue(0);
    WeeklyProgressSlider->SetMaxValue(1);
    WeeklyProgressSlider->SetValue(CalculateSegmentedProgress(total));
    WeeklyProgressText->SetText(engine::Format("{0}/{1}", total, next < 0 ? top : next));
    if (weekly.IsActive()) {
        UpdateTimer();
    } else {
        WeeklyTimerText->SetText("-");
    }
    RefreshWeeklyChests(total);
}

void FriendsListUI::RefreshWeeklyChests(int total) {
    FriendsWeeklyEventComponent& weekly = Profile().FriendsWeeklyEvent();
    const std::vector<FriendsWeeklyEventConfig::Threshold>& thresholds = weekly.Thresholds();
    const Handle<FriendsListUI> self(this);
    // Chests and thresholds are paired by index. A chest without a threshold is hidden, an empty
    // slot is skipped, and a threshold beyond the last chest is not drawn here.
    for (int i = 0; i < Count(WeeklyChests); ++i) {
        const Handle<ChestIndicator>& chest = WeeklyChests[i];
        if (!chest) {
            continue;
        }
        const bool shown = i < Count(thresholds);
        chest->GetSceneObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const FriendsWeeklyEventConfig::Threshold& threshold = thresholds[i];
        std::vector<Ref<IReward>> rewards;
        if (threshold.Reward) {
            rewards.push_back(threshold.Reward);
        }
        chest->Init(
            rewards, threshold.LevelsRequired, total, weekly.IsRewardCollected(i),
            [self, i]() -> Ref<ReceivedRewards> {
                if (!self) {
                    return nullptr;
                }
                FriendsWeeklyEventComponent& race = self->Profile().FriendsWeeklyEvent();
                // The total is computed anew at the moment of collecting, since it may have
                // changed after the chest was drawn.
                return race.CollectReward(i, race.GetDisplayTotalLevels(self->Profile().Server().Friends().Accepted()));
            },
            [self] {
                if (self) {
                    self->Refresh();
                }
            });
    }
}

/// A mark's place along the bar, 0 at its left edge and 1 at its right.
float FriendsListUI::NormalizedPosition(const SceneObject* mark, float fallback) const {
    const Handle<engine::RectTransform> bar = Cast<engine::RectTransform>(&WeeklyProgressSlider->GetTransform());
    if (!mark || !bar) {
        return fallback;
    }
    // The mark is brought into the bar's own space, where the left edge is rect.X and need not be
    // 0. With X -100 and width 200, a mark at 50 gives (50 + 100) / 200 = 0.75. A bar without
    // width returns 0 before the division.
    const engine::Rect rect = bar->LocalRect();
    if (rect.Width <= 0) {
        return 0;
    }
    const float x = bar->InverseTransformPoint(mark->GetTransform().Position()).X;
    return std::clamp((x - rect.X) / rect.Width, 0.0f, 1.0f);
}

// Fills the bar by the marks' real positions and not by level count, so it meets each chest
// exactly at its threshold. With thresholds 10 and 20, marks at 0.5 and 1 and a start of 0, a
// total of 15 passes the first mark, then adds half of the remaining 0.5 and gives 0.75.
float FriendsListUI::CalculateSegmentedProgress(int total) const {
    const std::vector<FriendsWeeklyEventConfig::Threshold>& thresholds = Profile().FriendsWeeklyEvent().Thresholds();
    if (thresholds.empty() || !WeeklyProgressSlider) {
        return 0;
    }
    float pos = WeeklyProgressStart ? NormalizedPosition(WeeklyProgressStart.Get(), 0) : 0;
    int prev = 0;
    for (int i = 0; i < Count(thresholds); ++i) {
        const Handle<ChestIndicator> chest = i < Count(WeeklyChests) ? WeeklyChests[i] : Handle<ChestIndicator>();
        // The chest's parent is measured, not the chest itself. Without a chest the mark falls
        // back to the current position, so that segment has no length.
        const SceneObject* mark = chest ? &chest->GetTransform().Parent()->GetSceneObject() : nullptr;
        const float c = mark ? NormalizedPosition(mark, pos) : pos;
        const int required = thresholds[i].LevelsRequired;
        if (total < required) {
            const float f = required - prev >= 1 ? static_cast<float>(total - prev) / (required - prev) : 0.0f;
            // The lower bound keeps the fill from moving back when a mark lies to the left of the
            // one before it.
            pos += std::clamp((c - pos) * f, 0.0f, 1.0f);
            break;
        }
        prev = required;
        pos = c;
    }
    return std::clamp(pos, 0.0f, 1.0f);
}

// --- Buttons --------------------------------------------------------------------------------------------------------

void FriendsListUI::InviteFriend() {
    // The limit is checked before the popup opens, so a player with a full list gets the message
    // instead.
    if (Count(Profile().Server().Friends().Accepted()) < Profile().Friends().MaxFriends()) {
        UI::ShowPopup(FriendInviteUI);
        return;
    }
    UI::ShowGlobalMessage(Localized("friends.ui.max_friends"));
}

void FriendsListUI::SendAndRecieve() {
    if (!ServerHttpRequests::HasInternet()) {
        UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
        return;
    }
    // When the popup is set, it takes over the whole exchange and the code below does not run.
    if (SendEnergyUI) {
        UI::ShowPopup(SendEnergyUI);
        return;
    }
    FriendsComponent& friends = Profile().Friends();
    const int accepted = Count(Profile().Server().Friends().Accepted());
    // Nothing is left to do only if no gift waits and as many were sent as there are friends. With
    // 3 friends and no gift waiting, 3 sent ends here, while 2 sent goes on.
    if (friends.RecievedEnergy().empty() && Count(friends.SendEnergy()) >= accepted) {
        UI::ShowGlobalMessage(Localized("friends.ui.send_and_recieve_no_gifts"));
        return;
    }
    // Locked against a second press while the request runs; RefreshGiftButton decides its state
    // again at the next redraw.
    SendAndRecieveButton->SetInteractable(false);
    if (const Ref<ReceivedRewards> received = friends.RecieveAllEnergy()) {
        UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&GetTransform()));
    }
    const Handle<FriendsListUI> self(this);
    // Unlike the gift button of a row, this names no single friend, and the completion marks all
    // accepted friends.
    Profile().Server().Requests().SendEnergy({}, [self](bool) {
        if (self) {
            self->OnExchangeCompleted();
        }
    });
}

/// Whatever the answer, every friend counts as given to today.
void FriendsListUI::OnExchangeCompleted() {
    FriendsComponent& friends = Profile().Friends();
    for (const Ref<PublicPlayerInfo>& card : Profile().Server().Friends().Accepted()) {
        // Friends already given to, for example from their own row, are not added again.
        if (!Contains(friends.SendEnergy(), card->PlayfabId)) {
            friends.AddSentEnergy(card->PlayfabId);
        }
    }
    Refresh();
}

}
