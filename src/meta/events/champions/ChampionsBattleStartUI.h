#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class RewardsPanelUI;
class RewardsTooltipShowTooltip;

/// The popup that offers a new champions bracket: the cup with the win reward, and the start button.
class ChampionsBattleStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<RewardsTooltipShowTooltip> CupTooltip;
    Handle<RewardsPanelUI> RewardsPanel;

    /// Starts a bracket once the game is online with a trusted server time, and opens it.
    void StartEvent();
    void Close();

private:
    void WhenStarted() override;
};

}
