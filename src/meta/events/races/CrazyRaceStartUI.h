#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class RewardsTooltipShowTooltip;
class Text;

/// The crazy race's invitation: what the places win, how many levels to climb and how long the event has left; its
/// button starts a race and opens the race screen.
class CrazyRaceStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<RewardsTooltipShowTooltip> RewardTooltip;
    Handle<Text> DescriptionText;
    Handle<Text> TimerText;

    void RefreshTimer();
    void StartRace();
    void CloseSelf();

private:
    DESCRIBED;

    void WhenCreated() override;
    void RefreshEverySecond();
};

}
