#pragma once

#include "meta/events/races/RaceUI.h"

#include <string>
#include <vector>

namespace game {

class RewardsTooltipShowTooltip;
class SpaceRaceRacerUI;

/// A stage's screen of the space race: the player's rocket and the bots', the leader's medal, the time left and what
/// the stage is at. It catches the bots up every second; a won stage's chest is claimed here, which offers the next
/// stage, and a lost one offers the stage again.
class SpaceRaceUI final : public RaceUI {
public:
    std::vector<Handle<SpaceRaceRacerUI>> Rows;  ///< Row 0 is the player, row i the bot i - 1.
    Handle<RewardsTooltipShowTooltip> RewardTooltip;

    void ShowWithoutActivation();
    void ShowProgress();
    void Refresh();
    void Tick() override;
    std::string GetDescription() const;
    void UpdateContinueState();
    void OnTapToContinue();
    void OnStageClaimed();

private:
    DESCRIBED;

    void WhenDestroyed() override;
    bool HasUnclaimedReward() const override;
    Ref<ReceivedRewards> ClaimReward() override;
    void OnRewardSeen() override { OnStageClaimed(); }
    void EnsureInit();
    void RefreshPlayerRow();
    void RefreshBotRow(int row);
};

}
