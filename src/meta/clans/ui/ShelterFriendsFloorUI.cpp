/*
 * Draws the floor from the player's friends data: which panel shows, the energy count and slider,
 * and the accepted friends' heroes handed to the floor's walkers. Enabling requests the data and
 * hooks Refresh to its change event, and disabling unhooks it. Refresh holds no state of its own
 * and recomputes everything from the profile, so it can run at any time. A tooltip tap comes back
 * through the callback given in Refresh to RecieveAllEnergy, which ends in another Refresh.
 */
#include "meta/clans/ui/ShelterFriendsFloorUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/clans/ui/ShelterClanFloorBaseUI.h"
#include "meta/clans/ui/ShelterHeroUI.h"
#include "meta/clans/ui/ShelterHeroesInFloorUI.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/FriendsConfig.h"
#include "meta/friends/screens/FriendsNotificationBudge.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ShelterFriendsFloorUI, RefreshableUI) {
    FIELD(NoFriendsPanel);
    FIELD(HasFriendsPanel);
    FIELD(EnrgyText);
    FIELD(EnergySlider);
    FIELD(FriendsNotificationBudge).Optional();
    FIELD(FriendsListUI);
    FIELD(FriendInviteUI);
    FIELD(Heroes);
    METHOD(TapOnFloor);
    METHOD(ShowFriends);
    METHOD(ShowFriendInvitation);
}

// With 12 collected and a cap of 10 this gives 10, so neither the text nor the slider runs past
// the cap.
int ShelterFriendsFloorUI::ShownCollected(int collected, int maxEnergy) {
    return std::min(maxEnergy, collected);
}

// The smaller of what waits and what room is left: 5 waiting with 8 of 10 collected gives min(5,
// 2) = 2.
int ShelterFriendsFloorUI::Takeable(int waiting, int collected, int maxEnergy) {
    return std::min(waiting, maxEnergy - collected);
}

void ShelterFriendsFloorUI::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    if (!HasProfile()) {
        return;
    }
    FriendsRequests& friends = Profile().Server().Friends();
    friends.Request();
    // Added after the request, so the handler hears only changes raised from here on.
    friends.OnChanged.Add(this, &ShelterFriendsFloorUI::Refresh);
}

void ShelterFriendsFloorUI::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    if (HasProfile()) {
        Profile().Server().Friends().OnChanged.Remove(this, &ShelterFriendsFloorUI::Refresh);
    }
}

// Entries in PendingApprove count too, so a player with no accepted friend but one entry there
// still gets the friends panel and, on a tap, the list.
bool ShelterFriendsFloorUI::HasFriends() {
    FriendsRequests& friends = Profile().Server().Friends();
    return !friends.Accepted().empty() || !friends.PendingApprove.empty();
}

void ShelterFriendsFloorUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FriendsRequests& friends = Profile().Server().Friends();
    // With new data announced, nothing is drawn from the old lists; the floor stays as it was
    // until a later Refresh, such as the one OnChanged triggers.
    if (friends.HasNewData()) {
        friends.Request();
        return;
    }
    const bool hasFriends = HasFriends();
    NoFriendsPanel->SetActive(!hasFriends);
    HasFriendsPanel->SetActive(hasFriends);
    FriendsComponent& component = Profile().Friends();
    const int maxEnergy = component.MaxEnergy();
    const int collected = static_cast<int>(component.CollectedEnergy().size());
    const int shown = ShownCollected(collected, maxEnergy);
    // The maximum is at least 1, so a cap of 0 does not leave the slider with an empty range; the
    // text still shows the real cap.
    EnergySlider->SetMaxValue(static_cast<float>(std::max(maxEnergy, 1)));
    EnergySlider->SetValue(static_cast<float>(shown));
    EnrgyText->SetText(engine::Format("{0}/{1}", shown, maxEnergy));
    const int takeable = Takeable(static_cast<int>(component.RecievedEnergy().size()), collected, maxEnergy);
    const std::vector<Ref<PublicPlayerInfo>>& accepted = friends.Accepted();
    // A negative setting becomes 0 before the cast, since as an unsigned number it would turn huge
    // and lift the limit.
    const size_t most = static_cast<size_t>(std::max(component.Config()->MaxInFloor, 0));
    std::vector<Ref<PublicHeroInfo>> heroes;
    for (size_t index = 0; index < accepted.size() && heroes.size() < most; ++index) {
        heroes.push_back(Profile().Server().Heroes().GetHeroInfo(accepted[index]->PlayfabId));
    }
    // The callback runs on a later tap, when this floor may be gone, so it holds a handle and
    // tests it.
    const Handle<ShelterFriendsFloorUI> self(this);
    ShelterClanFloorBaseUI::GiveTooltips(Heroes->Init(std::move(heroes)), takeable, [self] {
        if (self) {
            self->RecieveAllEnergy();
        }
    });
    if (FriendsNotificationBudge) {
        FriendsNotificationBudge->Refresh();
    }
}

void ShelterFriendsFloorUI::RecieveAllEnergy() {
    const Ref<ReceivedRewards> received = Profile().Friends().RecieveAllEnergy();
    UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&GetTransform()), false, true, true);
    // The collected and waiting counts have to be read again after the taking, or the slider and
    // the tooltips would show the state before it.
    Refresh();
}

void ShelterFriendsFloorUI::TapOnFloor() {
    if (HasFriends()) {
        ShowFriends();
    } else {
        ShowFriendInvitation();
    }
}

void ShelterFriendsFloorUI::ShowFriends() {
    UI::ShowPopup(FriendsListUI);
}

void ShelterFriendsFloorUI::ShowFriendInvitation() {
    // Only accepted friends are held against the limit, not PendingApprove: at 50 of 50 the
    // message appears, at 49 the popup.
    const int accepted = static_cast<int>(Profile().Server().Friends().Accepted().size());
    if (accepted < Profile().Friends().MaxFriends()) {
        UI::ShowPopup(FriendInviteUI);
    } else {
        UI::ShowGlobalMessage(Localized("friends.ui.max_friends"));
    }
}

}
