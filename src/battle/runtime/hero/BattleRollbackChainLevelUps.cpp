/*
 * Turns collected energy into level-ups, at a price that depends on how many were earned before.
 * AddCollected also counts the energy in the hero's battle statistics, which spending does not
 * reduce.
 */
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/ChargeSteps.h"
#include "battle/runtime/hero/Hero.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RollbackLevelUpsConfig, Asset) {
    FIELD(ItemsToCollect);
}

void RollbackLevelUpsConfig::CheckContent() const {
    ChargeSteps::Check(ItemsToCollect);
}

const Ref<RollbackLevelUpsConfig>& BattleRollbackChainLevelUps::Config() const {
    return Battle::Config->RollbackLevelUps;
}

int BattleRollbackChainLevelUps::ItemsToCollectCount() const {
    // With prices 5 and 10, the first level-up costs 5 and each later one 10.
    return CollectionExtensions::GetClamp(Config()->ItemsToCollect, CollectedLevelUpsCount);
}

float BattleRollbackChainLevelUps::CollectedProgress() const {
    return ChargeSteps::Progress(CollectedCount, ItemsToCollectCount());
}

void BattleRollbackChainLevelUps::AddCollected(int amount) {
    CollectedCount += amount;
    Battle::Active->Hero->BattleStats->RollbackChainEnergyCollected += amount;
    if (CollectedCount >= ItemsToCollectCount()) {
        Consume();
    }
}

void BattleRollbackChainLevelUps::Consume() {
    // The price must be read before the count rises, or the next level-up's price would be taken.
    // With prices 5 and 10, 7 collected leaves 2 towards the 10.
    CollectedCount -= ItemsToCollectCount();
    ++CollectedLevelUpsCount;
}

}
