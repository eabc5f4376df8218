/*
 * Passes the stats of the battle's hero to Bind, at the start if the hero exists and again on each
 * creation. Without an active battle nothing is bound.
 */
#include "battle/runtime/hud/HeroStatsWidget.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"

namespace game {

void HeroStatsWidget::WhenStarted() {
    if (!Battle::Active) {
        return;
    }
    Battle::Active->OnHeroCreated.Add(this, &HeroStatsWidget::HandleHeroCreated);
    if (Battle::Active->Hero) {
        HandleHeroCreated();
    }
}

void HeroStatsWidget::HandleHeroCreated() {
    Bind(*Battle::Active->Hero->BattleStats);
}

}
