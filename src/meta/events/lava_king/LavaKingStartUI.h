#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class PriceIconUI;
class Text;

/// The lava king's start screen: start the day's run, or after the last life buy a continue while it is on offer.
class LavaKingStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> TimerText;
    Handle<Text> LoseTimerText;
    Handle<Text> GemsRewardText;
    Handle<SceneObject> TimerPanel;
    Handle<SceneObject> StartPanel;
    Handle<SceneObject> LosePanel;
    Handle<game::Button> StartButton;
    Handle<PriceIconUI> ContinuePrice;

    void UpdateTimer();
    void ShowUI();
    void SwitchToLoseMode();
    void BuyContinue();
    void CompleteBuyContinue();
    void Close();

private:
    void WhenCreated() override;
};

}
