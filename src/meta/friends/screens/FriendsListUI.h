#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Slider;

}

namespace game {

class Button;
class ChestIndicator;
class FriendInviteUI;
class FriendPanelUI;
class FriendsNotificationBudge;
class FriendsSendEnergyUI;
class PendingApproveFriendPanelUI;
class PublicPlayerInfo;
class Text;

/// The friends tab: the weekly race bar with its chests and timer, the players who await an answer under their
/// header, then the player and the friends ordered by their levels in the race, each with the energy gift; the
/// buttons to invite and to exchange every gift at once.
class FriendsListUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::FriendPanelUI> FriendPanelUI;  ///< Row templates, children of the list.
    Handle<game::PendingApproveFriendPanelUI> PendingApproveFriendPanelUI;
    Handle<SceneObject> RequestHeader;
    Handle<SceneObject> FriendsHeader;
    Handle<game::FriendInviteUI> FriendInviteUI;  ///< Popup templates.
    Handle<FriendsSendEnergyUI> SendEnergyUI;     ///< Optional: without it the exchange happens at once.
    Handle<SceneObject> NoFriendsPanel;
    Handle<SceneObject> NoFriendsButton;
    Handle<SceneObject> HasFriendsButtons;
    Handle<game::Button> SendAndRecieveButton;
    int SendAndRecieveButtonEnabledSkin = 0;
    int SendAndRecieveButtonDisabledSkin = 0;
    Handle<game::FriendsNotificationBudge> FriendsNotificationBudge;  ///< Optional.
    Handle<game::Text> WeeklyTimerText;
    Handle<engine::Slider> WeeklyProgressSlider;
    Handle<game::Text> WeeklyProgressText;
    Handle<SceneObject> WeeklyProgressStart;           ///< Optional: the bar's start mark.
    std::vector<Handle<ChestIndicator>> WeeklyChests;  ///< One per threshold.
    std::vector<Ref<PublicPlayerInfo>> SortedFriends;

    void Refresh();
    void RefreshWeeklyEvent();
    void RefreshWeeklyChests(int total);
    /// The bar's fill, segment by segment between the chest marks.
    float CalculateSegmentedProgress(int total) const;
    void UpdateTimer();
    void InviteFriend();
    void SendAndRecieve();

    /// The player id of an invitation link, after "addfriend="; empty for none.
    static std::string InvitationId(const std::string& url);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void AcceptInvitationLink();
    void Subscribe();
    void Unsubscribe();
    void SortFriends();
    void RefreshGiftButton();
    void ReloadList();
    int ShownPendingCount() const;
    float NormalizedPosition(const SceneObject* mark, float fallback) const;
    void OnExchangeCompleted();
    static Routine TimerLoop(Handle<FriendsListUI> view);

    RoutineHandle _timer;
};

}
