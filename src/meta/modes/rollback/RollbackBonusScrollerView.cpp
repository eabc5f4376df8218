/*
 * Packs a bonus, its level and the select callback into panel data and shows it on the main view
 * at once, without rolling.
 */
#include "meta/modes/rollback/RollbackBonusScrollerView.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RollbackBonusScrollerView, Component) {
    FIELD(MainView);
    FIELD(Grid).Optional();
    FIELD(Space).Optional();
}

void RollbackBonusScrollerView::SetTo(const Ref<RollbackChainBonusConfig>& bonus, int level,
                                      std::function<void()> onSelect) {
    AbstractRollView::SetTo(RollbackSelectBonusPanel::Data::Create(bonus, level, std::move(onSelect)));
}

}
