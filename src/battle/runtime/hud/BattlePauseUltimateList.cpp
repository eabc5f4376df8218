/*
 * Fills the pause screen's list once, on creation, with a copy of the template card for each
 * ultimate the hero has collected. It needs an active battle with a hero.
 */
#include "battle/runtime/hud/BattlePauseUltimateList.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimateInBattleUI.h"
#include "battle/runtime/hud/UltimateTooltip.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BattlePauseUltimateList, Component) {
    FIELD(UltimateInBattleUI);
    FIELD(Panel);
}

void BattlePauseUltimateList::WhenCreated() {
    BattleUltimate& ultimate = *Battle::Active->Hero->Ultimate;
    for (const Ref<UltimateBonus>& bonus : ultimate.CollectedUltimates) {
        // Copies go under the template's own parent, so they share its place in the layout.
        const auto card = Instantiate(UltimateInBattleUI, UltimateInBattleUI->GetTransform().Parent());
        card->GetComponent<ShowUltimateBonusTooltip>()->SetTo(bonus);
        card->SetTo(ultimate, *bonus, true);
    }
    // The template itself shows no bonus: two collected ultimates give two copies and this hidden
    // original.
    UltimateInBattleUI->SetActive(false);
    Panel->SetActive(!ultimate.CollectedUltimates.empty());
}

}
