#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class Text;

/// What every race's screen holds the same: the time left, the words on the race, the tap that offers a lost race
/// again, the close buttons and the claim button, and how the screen closes. Each race's screen fills them in.
class RaceUI : public BehaviourWithPlayerProfile {
public:
    Handle<Text> TimerText;
    Handle<Text> DescriptionText;
    Handle<SceneObject> TapToContinue;
    Handle<SceneObject> CloseButton;
    Handle<SceneObject> CloseBottomButton;
    Handle<Button> ClaimButton;
    bool Initialized = false;
    bool ClaimPending = false;
    bool SuppressAcknowledge = false;

    void Close();

protected:
    DESCRIBED;

    /// The tap to continue while a lost race may be raced again; the claim button in place of the close buttons while
    /// a reward waits.
    void ShowContinueState(bool canRaceAgain, bool unclaimed);
};

}
