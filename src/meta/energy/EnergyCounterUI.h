#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class Text;

/// The player's energy on the top bar: the amount against the cap, the time to the next point while it restores, a
/// mark while a free pack is left today, else an ads mark while a pack for an ad is, and a tap that opens the energy
/// popup. It redraws only when a figure changes.
class EnergyCounterUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Amount;
    Handle<Text> Timer;                   ///< Hidden at or above the cap.
    Handle<SceneObject> Notification;     ///< Optional.
    Handle<SceneObject> NotificationAds;  ///< Optional.
    Handle<game::Button> Button;          ///< Optional.

    void Refresh();

private:
    void ShowNotifications();
    void WhenStarted() override;
    void EachFrame() override;
    void OnTap();

    int _shownAmount = -1;
    int _shownCap = -1;
    int _shownRemain = -1;
};

}
