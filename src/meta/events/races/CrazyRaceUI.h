#pragma once

#include "meta/events/races/RaceUI.h"

#include <string>
#include <vector>

namespace game {

class CrazyRaceRacerUI;
class RewardsTooltipShowTooltip;

/// The crazy race's screen: the player's track and the bots', the medals of the first three places, the time left
/// and what the race is at. It catches the bots up every second; a won race's chest is claimed here.
class CrazyRaceUI final : public RaceUI {
public:
    std::vector<Handle<CrazyRaceRacerUI>> Rows;                     ///< Row 0 is the player, row i the bot i - 1.
    std::vector<Handle<RewardsTooltipShowTooltip>> RewardTooltips;  ///< By place.

    void ShowWithoutActivation();
    void ShowProgress();
    void Refresh();
    void Tick() override;
    std::string GetDescription() const;
    void UpdateContinueState();
    void OnTapToContinue();
    void OnRaceClaimed();

private:
    DESCRIBED;

    void WhenDestroyed() override;
    bool HasUnclaimedReward() const override;
    Ref<ReceivedRewards> ClaimReward() override;
    void OnRewardSeen() override { OnRaceClaimed(); }
    void EnsureInit();
    void RefreshPlayerRow();
    void RefreshBotRow(int row);
};

}
