#pragma once

#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceOpener.h"
#include "meta/events/races/CrazyRaceRacerUI.h"
#include "meta/events/races/RaceScreen.h"

#include <string>
#include <vector>

namespace game {

class RewardsTooltipShowTooltip;

/// The crazy race's screen: the player's track and the bots', the medals of the first three places, the time left
/// and what the race is at. It catches the bots up every second; a won race's chest is claimed here.
class CrazyRaceUI final : public RaceScreen<CrazyRaceComponent, CrazyRaceRacerUI, CrazyRaceOpener> {
public:
    std::vector<Handle<RewardsTooltipShowTooltip>> RewardTooltips;  ///< By place.

    std::string GetDescription() const override;
    void OnRaceClaimed();

private:
    DESCRIBED;

    bool FailedPending() const override { return Race().Race().RaceFailedPending; }
    void ShowRewards() override;
    void RefreshPlayerMedal(CrazyRaceRacerUI& row) override;
    void RefreshBotMedal(CrazyRaceRacerUI& row, int index, bool finished) override;
    Ref<ReceivedRewards> ClaimReward() override;
    void OnRewardSeen() override { OnRaceClaimed(); }
};

}
