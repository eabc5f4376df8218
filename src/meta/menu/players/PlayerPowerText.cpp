/*
 * Writes the hero's power, taken from the equip component's stats, into a label on each refresh.
 * While there are no stats, it formats a power of 0 instead.
 */
#include "meta/menu/players/PlayerPowerText.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PlayerPowerText, RefreshableUI) {
    FIELD(Text);
}

void PlayerPowerText::Refresh() {
    const Ref<HeroStatsFromMeta>& stats = Profile().Equip().Stats();
    Text->SetText(HeorStatsStringExtensions::ToPowerString(stats ? stats->Power : 0));
}

}
