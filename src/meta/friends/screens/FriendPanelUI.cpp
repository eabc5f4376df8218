/*
 * Draws one friend row: whether energy can be taken from or given to the player on the card, and
 * his place, levels and prizes in the weekly race. Init puts the row in a plain state with gift
 * and place hidden; InitGift and InitWeekly then switch on what the caller wants, so they have to
 * follow Init. The gift state is not stored in the row: UpdateGiftStatus derives it from the id
 * lists of FriendsComponent. After a gift is taken, OnRefresh tells the owner to redraw.
 */
#include "meta/friends/screens/FriendPanelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/FriendsWeeklyEventComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(FriendPanelUI, PlayerPanelUI) {
    FIELD(Gift);
    FIELD(GiftStates);
    FIELD(GiftButton);
    FIELD(WeeklyLevelsRoot);
    FIELD(WeeklyLevelsText);
    FIELD(TopRewardIcon);
    FIELD(PlaceArea);
    FIELD(PlaceNumber);
    FIELD(PrizePlaceIcon);
    // May be left out: with an empty list InitWeekly hides the prize icon at every place.
    FIELD(PrizePlaceIcons).Optional();
    METHOD(OnGift);
    METHOD(RemoveFriend);
}

namespace {

// These three are indexes into GiftStates, so the objects in that list must keep the same order.
constexpr int GiftWaiting = 0;
constexpr int GiftCanGive = 1;
constexpr int GiftGiven = 2;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}

// Gift stays hidden until InitGift is called, which is how the player's own row in FriendsListUI
// shows none. The base class gets the card before InitWeekly reads Info, and -1 leaves the place
// hidden.
void FriendPanelUI::Init(const Ref<PublicPlayerInfo>& card, std::function<void(const std::string&)> action,
                         bool interactable) {
    Gift->SetActive(false);
    PlayerPanelUI::Init(card, std::move(action), interactable);
    InitWeekly(-1);
}

void FriendPanelUI::HideWeekly() {
    WeeklyLevelsRoot->SetActive(false);
    PlaceArea->SetActive(false);
    TopRewardIcon->GetSceneObject().SetActive(false);
    PrizePlaceIcon->GetSceneObject().SetActive(false);
}

// The placement counts from zero: 2 shows the text "3" and looks up the third reward and the third
// sprite. While the event is not active the placement is ignored and the whole weekly part is
// hidden.
void FriendPanelUI::InitWeekly(int placement) {
    FriendsWeeklyEventComponent& weekly = Profile().FriendsWeeklyEvent();
    if (!weekly.IsActive()) {
        HideWeekly();
        return;
    }
    const bool placed = placement >= 0;
    WeeklyLevelsRoot->SetActive(placed);
    PlaceArea->SetActive(placed);
    const int levels = weekly.GetLevelsPassed(Info.Get());
    WeeklyLevelsText->SetText(engine::Format("{0}", levels));
    const std::vector<Ref<IReward>>& top = weekly.TopPlayerRewards();
    // The size check must stand before top[placement]: with three rewards, placement 3 stops there
    // and shows no icon. A player without a single level passed gets no reward icon either, even
    // in first place.
    const bool topReward = placed && levels >= 1 && placement < static_cast<int>(top.size()) && top[placement];
    TopRewardIcon->GetSceneObject().SetActive(topReward);
    if (topReward) {
        TopRewardIcon->Init(Ref<IIconUIData>(top[placement]));
    }
    if (placed) {
        PlaceNumber->SetText(engine::Format("{0}", placement + 1));
    }
    // Unlike the reward above, this icon depends on the place alone and not on the levels passed.
    const bool prizeIcon = placed && placement < static_cast<int>(PrizePlaceIcons.size()) && PrizePlaceIcons[placement];
    PrizePlaceIcon->GetSceneObject().SetActive(prizeIcon);
    if (prizeIcon) {
        PrizePlaceIcon->SetSprite(PrizePlaceIcons[placement]);
    }
}

void FriendPanelUI::InitGift(std::function<void()> onRefresh) {
    OnRefresh = std::move(onRefresh);
    UpdateGiftStatus();
}

// Empty slots are skipped, and a state that matches no index would switch every picture off.
void FriendPanelUI::ShowGiftState(int state) {
    for (int i = 0; i < static_cast<int>(GiftStates.size()); ++i) {
        if (GiftStates[i]) {
            GiftStates[i]->SetActive(i == state);
        }
    }
}

// A waiting gift is checked first, so a friend found in both lists shows as waiting and his gift
// can still be taken after ours was sent. Only the given state locks the button.
void FriendPanelUI::UpdateGiftStatus() {
    if (!Info) {
        return;
    }
    Gift->SetActive(true);
    const FriendsComponent& friends = Profile().Friends();
    if (Contains(friends.RecievedEnergy(), Info->PlayfabId)) {
        ShowGiftState(GiftWaiting);
        GiftButton->SetInteractable(true);
    } else if (Contains(friends.SendEnergy(), Info->PlayfabId)) {
        ShowGiftState(GiftGiven);
        GiftButton->SetInteractable(false);
    } else {
        ShowGiftState(GiftCanGive);
        GiftButton->SetInteractable(true);
    }
}

// Tests the lists in the same order as UpdateGiftStatus, so that a press does what the shown
// picture promises: take first, otherwise give, otherwise nothing.
void FriendPanelUI::OnGift() {
    if (!Info) {
        return;
    }
    GiftButton->SetInteractable(false);
    FriendsComponent& friends = Profile().Friends();
    // A copy, because the server callback below needs the id after this call has returned.
    const std::string id = Info->PlayfabId;
    if (Contains(friends.RecievedEnergy(), id)) {
        const Ref<ReceivedRewards> received = friends.RecieveEnergy(id);
        // A null result means nothing was taken; the player then sees the limit message and the
        // owner is not asked to redraw.
        if (received) {
            UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&GetTransform()));
            if (OnRefresh) {
                OnRefresh();
            }
        } else {
            UI::ShowGlobalMessage(Localized("friend.energy.limit"));
        }
    } else if (!Contains(friends.SendEnergy(), id)) {
        // The answer comes later, when the list may already have rebuilt its rows, so the callback
        // goes through a handle and gives up if this row is gone. The flag it receives is not
        // read: the gift is marked as sent after either answer.
        const Handle<FriendPanelUI> self(this);
        Profile().Server().Requests().SendEnergy(id, [self, id](bool) {
            if (!self) {
                return;
            }
            self->Profile().Friends().AddSentEnergy(id);
            self->UpdateGiftStatus();
        });
    }
    UpdateGiftStatus();
}

// Only the service is called here. The row itself goes when FriendsListUI rebuilds the list, which
// it does on the service's OnChanged.
void FriendPanelUI::RemoveFriend() {
    if (Info) {
        Profile().Server().Friends().RemoveFriend(Info->PlayfabId);
    }
}

}
