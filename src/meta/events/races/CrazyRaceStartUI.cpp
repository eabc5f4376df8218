/*
 * Fills the crazy race's invitation from its configuration: the rewards of the places in one
 * tooltip, and a description that names the ladder's length.
 */
#include "meta/events/races/CrazyRaceStartUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/RewardsTooltip.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(CrazyRaceStartUI, Component) {
    FIELD(RewardTooltip).Optional();
    FIELD(DescriptionText);
    FIELD(TimerText);
    METHOD(StartRace);
    METHOD(CloseSelf);
}

void CrazyRaceStartUI::ShowInvitation(CrazyRaceComponent& race) {
    const CrazyRaceConfig& config = *race.Config();
    if (RewardTooltip && !config.RewardsByPlace.empty()) {
        // The lists are joined in place order without merging, so a reward that two places give is
        // listed twice.
        RewardList all;
        for (const CrazyRaceConfig::PlaceRewards& place : config.RewardsByPlace) {
            all.insert(all.end(), place.Rewards.begin(), place.Rewards.end());
        }
        RewardTooltip->SetTo(all);
    }
    DescriptionText->SetText(Localized(config.StartDescriptionKey, config.RaceLevels));
}

}
