/*
 * Writes the power, attack, health and defence from the equipment's combined stats into four
 * labels, all through the same number format.
 */
#include "meta/heroes/screens/HeroMainStatsUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(HeroMainStatsUI, Component) {
    FIELD(PowerText);
    FIELD(DamageText);
    FIELD(HPText);
    FIELD(DefenceText);
}

// Without a profile the labels keep their text. The stats are read anew on each call and nothing
// here listens for changes, so whoever changes the equipment must have this called again.
void HeroMainStatsUI::Sync() {
    if (!HasProfile()) {
        return;
    }
    const HeroStatsFromMeta& stats = *Profile().Equip().Stats();
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(stats.Power));
    DamageText->SetText(HeorStatsStringExtensions::ToPowerString(stats.Attack));
    HPText->SetText(HeorStatsStringExtensions::ToPowerString(stats.Health));
    DefenceText->SetText(HeorStatsStringExtensions::ToPowerString(stats.Defence));
}

}
