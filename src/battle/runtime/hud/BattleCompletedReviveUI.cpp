/*
 * Fills in the revive offer once, at creation, from the stats of the battle's hero, so both must
 * exist by then; a price that changes later does not show.
 */
#include "battle/runtime/hud/BattleCompletedReviveUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(BattleCompletedReviveUI, Component) {
    FIELD(RevivePrice);
    FIELD(ReviveByAdsButton);
}

void BattleCompletedReviveUI::WhenCreated() {
    const BattleStats& stats = *Battle::Active->Hero->BattleStats;
    RevivePrice->SetText(ToText(stats.GetRevivePrice()));
    ReviveByAdsButton->SetActive(!stats.ReviveByAds);
}

}
