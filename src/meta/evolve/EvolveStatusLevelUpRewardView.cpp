/*
 * Shows the name of the status a reward leads to, looked up by its NewStatusLevel, and gives the
 * tooltip, where there is one, the same general text whatever the level.
 */
#include "meta/evolve/EvolveStatusLevelUpRewardView.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(EvolveStatusLevelUpRewardView, Component) {
    FIELD(StatusName);
    FIELD(Tooltip).Optional();
}

void EvolveStatusLevelUpRewardView::SetTo(const EvolveComponent::StatusLevelUpReward& reward) {
    StatusName->SetText(Profile().Evolve().GetStatusName(reward.NewStatusLevel));
    if (Tooltip) {
        Tooltip->SetTo(LocalizationExtensions::Localized("evolve.status.description"));
    }
}

}
