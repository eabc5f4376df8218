#pragma once

#include "battle/runtime/hud/FlyingCardUI.h"

namespace game {

/// The token of one level-up of the rollback chain: it is revealed, then flies into the list of collected bonuses.
class RollbackLevelUpInBattleUI final : public FlyingCardUI {
public:
    /// Its reveal animation calls these two.
    void RevealStarted();
    void RevealCompleted();

private:
    void GetToList() override;
};

}
