/*
 * Passes three moments of a token's life, the start of its reveal, the end of it and its turn to
 * join the list, to the battle's RollbackChainLevelUps, naming itself; without an active battle
 * they are dropped.
 */
#include "battle/runtime/hero/RollbackLevelUpInBattleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RollbackLevelUpInBattleUI, FlyingCardUI) {
    METHOD(RevealStarted);
    METHOD(RevealCompleted);
}

void RollbackLevelUpInBattleUI::RevealStarted() {
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpRevealStarted(*this);
    }
}

void RollbackLevelUpInBattleUI::RevealCompleted() {
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpRevealed(*this);
    }
}

void RollbackLevelUpInBattleUI::GetToList() {
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpGetToList(*this);
    }
}

}
