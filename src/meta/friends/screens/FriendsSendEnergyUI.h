#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Slider;

}

namespace game {

class Button;
class ItemIconUI;
class PlayerPanelUI;
class Text;

/// The daily gift popup: whether the player gave, the bonus for having given yesterday, the gifts taken today against
/// the cap with the friends they came from, and the button that exchanges every gift at once.
class FriendsSendEnergyUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> BannerSent;
    Handle<SceneObject> BannerNotSent;
    Handle<ItemIconUI> YesterdayBonus;
    Handle<engine::Slider> EnergySlider;
    Handle<game::Text> EnergyText;
    Handle<game::PlayerPanelUI> PlayerPanel;  ///< The row to copy.
    Handle<SceneObject> ReceivedLabel;
    Handle<game::Button> SendAndRecieveButton;
    int SendAndRecieveButtonEnabledSkin = 0;
    int SendAndRecieveButtonDisabledSkin = 0;
    std::vector<Handle<SceneObject>> SpawnedPanels;

    void Refresh();
    void OnClaimYesterdayBonus();
    void SendAndRecieve();
    void Close();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void RefreshReceived();
    bool CanExchange() const;
    void SetButton(bool active);
};

}
