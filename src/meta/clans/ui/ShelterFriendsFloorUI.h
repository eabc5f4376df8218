#pragma once

#include "meta/menu/RefreshableUI.h"

namespace engine {

class Slider;

}

namespace game {

class FriendInviteUI;
class FriendsListUI;
class FriendsNotificationBudge;
class ShelterHeroesInFloorUI;
class Text;

/// The shelter's friends floor: today's energy gifts against the cap, and the friends' heroes walking about, offering
/// the gifts that wait; a tap on the floor opens the friends, or the invitation when there are none.
class ShelterFriendsFloorUI final : public RefreshableUI {
public:
    Handle<SceneObject> NoFriendsPanel;
    Handle<SceneObject> HasFriendsPanel;
    Handle<Text> EnrgyText;
    Handle<engine::Slider> EnergySlider;
    Handle<FriendsNotificationBudge> FriendsNotificationBudge;  ///< Optional.
    Handle<SceneObject> FriendsListUI;                          ///< The friends list popup.
    Handle<SceneObject> FriendInviteUI;                         ///< The invitation popup.
    Handle<ShelterHeroesInFloorUI> Heroes;

    void Refresh() override;
    void RecieveAllEnergy();
    void TapOnFloor();
    void ShowFriends();
    void ShowFriendInvitation();

    /// The gifts shown as taken today, at most the cap.
    static int ShownCollected(int collected, int maxEnergy);
    /// The waiting gifts that today's cap still lets the player take.
    static int Takeable(int waiting, int collected, int maxEnergy);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool HasFriends();
};

}
