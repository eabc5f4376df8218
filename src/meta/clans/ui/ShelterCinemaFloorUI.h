#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// The shelter's cinema floor: the ad cinema's rewards on offer, the player's pick, the watches of the cycle and the
/// time to the next offer.
class ShelterCinemaFloorUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<ItemIconUI>> Rewards;
    std::vector<Handle<SceneObject>> CompletedWatches;
    Handle<Text> RemainTimeText;
    Handle<SceneObject> AdsIcon;
    Handle<SceneObject> Notification;
    Handle<game::Button> WatchButton;
    int EnabledSkin = 2;
    int DisabledSkin = 0;

    void Refresh();
    void RefreshTimer();
    void SelectReward(int index);
    void Watch();

private:
    void WhenCreated() override;
};

}
