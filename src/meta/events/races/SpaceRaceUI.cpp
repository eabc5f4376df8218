/*
 * Supplies the parts of the race screen that are specific to the space race: the medals, the
 * status text, the stage's rewards and the step after a claim. All of it is read from the
 * component through Race(), and the base screen calls in through the overrides.
 */
#include "meta/events/races/SpaceRaceUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/RewardsTooltip.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(SpaceRaceUI, RaceUI) {
    FIELD(Rows);
    FIELD(RewardTooltip).Optional();
    METHOD(Close);
    METHOD(OnTapToContinue);
    METHOD(OnCloseOrClaim);
    METHOD(OnClaimChest);
}

void SpaceRaceUI::ShowRewards() {
    const SpaceRaceConfig::StageData* stage = Race().ActiveStage();
    if (RewardTooltip && stage && !stage->Rewards.empty()) {
        RewardTooltip->SetTo(stage->Rewards);
    }
}

void SpaceRaceUI::RefreshPlayerMedal(SpaceRaceRacerUI& row) {
    const SpaceRaceComponent& race = Race();
    row.SetMedal(race.PlayerHasMedal());
    row.SetFinished(race.StageCompleted(), race.HasUnclaimedReward());
}

// A bot shows the medal only while the player does not hold it, so the two refreshes never give it
// to both.
void SpaceRaceUI::RefreshBotMedal(SpaceRaceRacerUI& row, int index, bool finished) {
    const SpaceRaceComponent& race = Race();
    row.SetMedal(!race.PlayerHasMedal() && race.MedalBotSlot() == index);
    row.SetFinished(finished, false);
}

// The first state that holds decides the text, so the order matters: a won final stage must be
// caught before the general won stage, which would otherwise show the ordinary congratulations.
std::string SpaceRaceUI::GetDescription() const {
    const SpaceRaceComponent& race = Race();
    const SpaceRaceConfig& config = *race.Config();
    if (race.IsFailedWindow()) {
        return Localized("space_race.menu.button.completed");
    }
    if (race.StageFailedPending()) {
        return Localized(config.FailedKey);
    }
    if (race.IsWonFinal()) {
        return Localized("space_race.menu.button.victory");
    }
    if (race.IsStageWon()) {
        return Localized(config.CongratulationsKey);
    }
    return Localized(config.DescriptionKey, race.StageLevels());
}

Ref<ReceivedRewards> SpaceRaceUI::ClaimReward() {
    return Race().ClaimStage();
}

void SpaceRaceUI::OnStageClaimed() {
    ClaimPending = false;
    Close();
    const SpaceRaceComponent& race = Race();
    // After the final stage, or once the event is no longer active, there is no next stage to
    // invite to.
    if (!race.IsWonFinal() && race.IsActive()) {
        UI::RegisterPopupAction([] { return SpaceRaceOpener::ShowStart(); }, true);
    }
}

}
