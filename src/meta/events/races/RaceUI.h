#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class ReceivedRewards;
class Text;

/// What every race's screen holds the same: the time left, the words on the race, the tap that offers a lost race
/// again, the close buttons and the claim button, the claim of a won reward, the tick every second, and how the screen
/// closes. Each race's screen fills them in.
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
    /// The close buttons: they claim a reward that waits, else close the screen.
    void OnCloseOrClaim();
    /// Claims the waiting reward once and shows what it gave; the race goes on from there once it has been seen.
    void OnClaimChest();
    /// Once a second while the screen lives.
    virtual void Tick() = 0;

protected:
    DESCRIBED;

    /// The race holds a won reward that is not claimed yet.
    virtual bool HasUnclaimedReward() const = 0;
    /// Grants the waiting reward; none when there was nothing to grant.
    virtual Ref<ReceivedRewards> ClaimReward() = 0;
    /// The player has seen what the claim gave.
    virtual void OnRewardSeen() = 0;
    /// Starts the tick.
    void TickEverySecond();

    /// The tap to continue while a lost race may be raced again; the claim button in place of the close buttons while
    /// a reward waits.
    void ShowContinueState(bool canRaceAgain, bool unclaimed);
};

}
