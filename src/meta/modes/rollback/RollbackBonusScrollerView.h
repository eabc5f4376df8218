#pragma once

#include "meta/modes/rollback/AbstractRollView.h"
#include "meta/modes/rollback/RollbackSelectBonusPanel.h"

namespace game {

/// The roll over one bonus panel of the choice.
class RollbackBonusScrollerView final
    : public AbstractRollView<RollbackSelectBonusPanel::Data, RollbackSelectBonusPanel> {
public:
    using AbstractRollView::SetTo;

    void SetTo(const Ref<RollbackChainBonusConfig>& bonus, int level, std::function<void()> onSelect);
};

}
