/*
 * Fills the start popup from the stage the component is on: a reward tooltip when there is
 * something to show, and two localized captions. Of the fields bound below, only StageText belongs
 * to this class itself; the rest is inherited.
 */
#include "meta/events/races/SpaceRaceStartUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/RewardsTooltip.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(SpaceRaceStartUI, Component) {
    FIELD(RewardTooltip).Optional();
    FIELD(DescriptionText);
    FIELD(StageText);
    FIELD(TimerText);
    METHOD(StartRace);
    METHOD(CloseSelf);
}

void SpaceRaceStartUI::ShowInvitation(SpaceRaceComponent& race) {
    const SpaceRaceConfig& config = *race.Config();
    const SpaceRaceConfig::StageData* stage = race.ActiveStage();
    if (RewardTooltip && stage && !stage->Rewards.empty()) {
        RewardTooltip->SetTo(stage->Rewards);
    }
    // Stages count from 0 in the model and from 1 on screen: stage 0 reads as 1.
    const int stageNumber = race.Race().Stage + 1;
    DescriptionText->SetText(Localized(config.StartDescriptionKey, stageNumber));
    StageText->SetText(Localized(config.StartStageCaptionKey, stageNumber));
}

}
