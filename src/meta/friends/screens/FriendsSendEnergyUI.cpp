/*
 * Runs the daily gift popup: it shows what was given and taken, hands out yesterday's bonus, and
 * exchanges all gifts with one press. Refresh redraws everything from the friends component and
 * the friends service; it runs on creation, on the service's OnChanged, after a claim and after
 * the server answers an exchange. CanExchange decides both how the button looks and whether a
 * press is accepted.
 */
#include "meta/friends/screens/FriendsSendEnergyUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerPanelUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(FriendsSendEnergyUI, BehaviourWithPlayerProfile) {
    FIELD(BannerSent);
    FIELD(BannerNotSent);
    FIELD(YesterdayBonus);
    FIELD(EnergySlider);
    FIELD(EnergyText);
    FIELD(PlayerPanel);
    FIELD(ReceivedLabel);
    FIELD(SendAndRecieveButton);
    FIELD(SendAndRecieveButtonEnabledSkin);
    FIELD(SendAndRecieveButtonDisabledSkin);
    METHOD(OnClaimYesterdayBonus);
    METHOD(SendAndRecieve);
    METHOD(Close);
}

namespace {

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

}

void FriendsSendEnergyUI::WhenCreated() {
    // Removing first keeps Refresh from being registered twice.
    Profile().Server().Friends().OnChanged.Remove(this, &FriendsSendEnergyUI::Refresh);
    Profile().Server().Friends().OnChanged.Add(this, &FriendsSendEnergyUI::Refresh);
    Refresh();
}

void FriendsSendEnergyUI::WhenDestroyed() {
    // The popup may be destroyed after the profile is gone, and then there is no service left to
    // unsubscribe from.
    if (HasProfile()) {
        Profile().Server().Friends().OnChanged.Remove(this, &FriendsSendEnergyUI::Refresh);
    }
}

bool FriendsSendEnergyUI::CanExchange() const {
    return Profile().Friends().HasGiftsToExchange(Count(Profile().Server().Friends().Accepted()));
}

void FriendsSendEnergyUI::SetButton(bool active) {
    SendAndRecieveButton->SetInteractable(active);
    SendAndRecieveButton->SetSkin(active ? SendAndRecieveButtonEnabledSkin : SendAndRecieveButtonDisabledSkin);
}

void FriendsSendEnergyUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const FriendsComponent& friends = Profile().Friends();
    const int accepted = Count(Profile().Server().Friends().Accepted());
    const int given = Count(friends.SendEnergy());
    // The last test covers a player without friends: 0 given of 0 accepted counts as given, so the
    // banner for not sending stays hidden.
    const bool gave = friends.SentBurgersYesterday() || given > 0 || given >= accepted;
    BannerSent->SetActive(gave);
    BannerNotSent->SetActive(!gave);
    // All three must hold, as the icon below is filled straight from the config's reward.
    const bool bonus = friends.CanClaimYesterdayBonus() && friends.Config() && friends.Config()->YesterdayBonusEnergy;
    YesterdayBonus->GetSceneObject().SetActive(bonus);
    if (bonus) {
        YesterdayBonus->Init(Ref<IIconUIData>(friends.Config()->YesterdayBonusEnergy));
    }
    // Capped for display: 12 collected with a maximum of 10 fill the slider and read "10/10".
    const int taken = std::min(Count(friends.CollectedEnergy()), friends.MaxEnergy());
    EnergySlider->SetMinValue(0);
    EnergySlider->SetMaxValue(static_cast<float>(friends.MaxEnergy()));
    EnergySlider->SetValue(static_cast<float>(taken));
    EnergyText->SetText(engine::Format("{0}/{1}", taken, friends.MaxEnergy()));
    RefreshReceived();
    SetButton(CanExchange());
}

/// One row per known friend whose gift was taken today.
void FriendsSendEnergyUI::RefreshReceived() {
    // Rows of the previous draw go first, otherwise each Refresh would add another set. A handle
    // may already be empty if its row was destroyed elsewhere.
    for (const Handle<SceneObject>& panel : SpawnedPanels) {
        if (panel) {
            Destroy(panel.Get());
        }
    }
    SpawnedPanels.clear();
    Transform* parent = PlayerPanel->GetTransform().Parent().Get();
    // Switched on so that the copies start active, and hidden again after the loop.
    PlayerPanel->SetActive(true);
    for (const std::string& id : Profile().Friends().CollectedEnergy()) {
        const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(id);
        // A friend without a card or a name gets no row, so there can be fewer rows than gifts
        // counted on the slider. The label below follows the rows, not the count.
        if (!card || card->Name.empty()) {
            continue;
        }
        Handle<PlayerPanelUI> row = Instantiate(PlayerPanel, parent);
        row->Init(card, {}, true);
        SpawnedPanels.push_back(&row->GetSceneObject());
    }
    PlayerPanel->SetActive(false);
    ReceivedLabel->SetActive(!SpawnedPanels.empty());
}

void FriendsSendEnergyUI::OnClaimYesterdayBonus() {
    FriendsComponent& friends = Profile().Friends();
    if (!friends.CanClaimYesterdayBonus()) {
        return;
    }
    if (const Ref<ReceivedRewards> received = friends.ClaimYesterdayBonus()) {
        // Starts from the bonus icon, so it has to come before the icon is hidden.
        UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&YesterdayBonus->GetTransform()));
    }
    YesterdayBonus->GetSceneObject().SetActive(false);
    Refresh();
}

void FriendsSendEnergyUI::SendAndRecieve() {
    if (!ServerHttpRequests::HasInternet()) {
        UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
        return;
    }
    // Checked again at the press, because the lists may have changed after the button was last
    // drawn.
    if (!CanExchange()) {
        SetButton(false);
        UI::ShowGlobalMessage(Localized("friends.ui.send_and_recieve_no_gifts"));
        return;
    }
    // Stays locked while the request runs, until a Refresh sets it through SetButton.
    SendAndRecieveButton->SetInteractable(false);
    if (const Ref<ReceivedRewards> received = Profile().Friends().RecieveAllEnergy()) {
        UI::ShowFlyEffects(received.Get(), Handle<engine::Transform>(&GetTransform()));
    }
    // The player may close the popup before the answer arrives; the handle is then empty and the
    // callback does nothing. The answer's flag is not read, so either result marks every accepted
    // friend as given to.
    const Handle<FriendsSendEnergyUI> self(this);
    Profile().Server().Requests().SendEnergy({}, [self](bool) {
        if (!self) {
            return;
        }
        FriendsComponent& friends = self->Profile().Friends();
        for (const Ref<PublicPlayerInfo>& card : self->Profile().Server().Friends().Accepted()) {
            friends.AddSentEnergy(card->PlayfabId);
        }
        self->Refresh();
    });
}

void FriendsSendEnergyUI::Close() {
    Destroy(&GetSceneObject());
}

}
