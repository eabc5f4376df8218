/*
 * Draws a periodic bonus reward from its config and the level it will reach. The icon and rarity
 * come from the bonus alone, while the value and the tooltip's description are worked out for
 * NewBonusLevel, not for the player's current level.
 */
#include "meta/evolve/EvolvePeriodicBonusLevelUpRewardView.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/evolve/EvolveRaritySwitcher.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(EvolvePeriodicBonusLevelUpRewardView, Component) {
    FIELD(Rarity).Optional();
    FIELD(Icon);
    FIELD(Value);
    FIELD(Tooltip).Optional();
}

void EvolvePeriodicBonusLevelUpRewardView::SetTo(const EvolveComponent::PeriodicBonusLevelUpReward& reward) {
    const Ref<EvolveBonusConfig>& bonus = reward.BonusConfig;
    // A reward without a bonus leaves the view as it was.
    if (!bonus) {
        return;
    }
    if (Rarity) {
        Rarity->SetTo(bonus->Rarity);
    }
    Icon->SetSprite(bonus->Icon);
    Value->SetText(bonus->GetAddValueTextForLevel(reward.NewBonusLevel));
    if (Tooltip) {
        Tooltip->SetTo(bonus->GetTitle() + "\n" + bonus->GetDescription(reward.NewBonusLevel));
    }
}

}
