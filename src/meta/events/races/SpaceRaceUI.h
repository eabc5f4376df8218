#pragma once

#include "meta/events/races/RaceScreen.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceOpener.h"
#include "meta/events/races/SpaceRaceRacerUI.h"

#include <string>

namespace game {

class RewardsTooltipShowTooltip;

/// A stage's screen of the space race: the player's rocket and the bots', the leader's medal, the time left and what
/// the stage is at. It catches the bots up every second; a won stage's chest is claimed here, which offers the next
/// stage, and a lost one offers the stage again.
class SpaceRaceUI final : public RaceScreen<SpaceRaceComponent, SpaceRaceRacerUI, SpaceRaceOpener> {
public:
    Handle<RewardsTooltipShowTooltip> RewardTooltip;

    std::string GetDescription() const override;
    void OnStageClaimed();

private:
    DESCRIBED;

    bool FailedPending() const override { return Race().StageFailedPending(); }
    void ShowRewards() override;
    void RefreshPlayerMedal(SpaceRaceRacerUI& row) override;
    void RefreshBotMedal(SpaceRaceRacerUI& row, int index, bool finished) override;
    Ref<ReceivedRewards> ClaimReward() override;
    void OnRewardSeen() override { OnStageClaimed(); }
};

}
