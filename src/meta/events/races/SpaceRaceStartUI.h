#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class RewardsTooltipShowTooltip;
class Text;

/// The space race's invitation to the current stage: which stage it is, what winning it gives and how long the event
/// has left; its button starts the stage and opens the stage's race screen.
class SpaceRaceStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<RewardsTooltipShowTooltip> RewardTooltip;
    Handle<Text> DescriptionText;
    Handle<Text> StageText;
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
