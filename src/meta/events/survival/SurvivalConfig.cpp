/*
 * Registers the survival event's settings with the reflection layer and holds its two authoring
 * steps. Fields not marked Optional have to be present in the asset. RefreshSeqence produces the
 * display order of the stage rewards, and OnPreprocessBuild passes the build step on to each level
 * preset.
 */
#include "meta/events/survival/SurvivalConfig.h"

#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/survival/SurvivalEquipConfig.h"
#include "meta/events/survival/SurvivalUI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include <numeric>

namespace game {

DESCRIBE(SurvivalConfig::StageData) {
    FIELD(Sequence).Optional();
    FIELD(Rewards);
    FIELD(HPScale).Optional();
    FIELD(DamageScale).Optional();
    FIELD(Levels);
}

DESCRIBE(SurvivalConfig::PresetRoll) {
    FIELD(Equip);
}

DESCRIBE(SurvivalConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(HeroStats);
    FIELD(Ultimates).Optional();
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(UI);
    FIELD(DiscountUI);
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(MaxAttempts);
    FIELD(AttemptReplenishTime);
    FIELD(PowerAssist).Optional();
    FIELD(MainRewardPacks);
    FIELD(Stage);
    FIELD(RollCount);
    FIELD(RerollPrice);
    FIELD(RerollTime);
    FIELD(StartEquip).Optional();
    FIELD(PresetRolls).Optional();
    FIELD(Ids).Optional();
    FIELD(AllEquip);
}

// Starts from 0, 1, 2 and so on, then shuffles from the back, so each reward index stays in the
// list exactly once. With four rewards and a first draw of 1, positions 3 and 1 swap and give 0,
// 3, 2, 1. Lists of zero or one entry need no draw.
void SurvivalConfig::StageData::RefreshSeqence() {
    Sequence.resize(Rewards.size());
    std::iota(Sequence.begin(), Sequence.end(), 0);
    SystemRandom random;
    for (size_t i = Sequence.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.NextInt(static_cast<int>(i)));
        std::swap(Sequence[i - 1], Sequence[j]);
    }
}

void SurvivalConfig::OnPreprocessBuild() {
    EventActiveByTimeConfig::OnPreprocessBuild();
    for (size_t index = 0; index < Stage.Levels.size(); ++index) {
        // Indices count from 0, so the first preset is reported as "level 0".
        Stage.Levels[index].OnPreprocessBuild(engine::Format("{0} level {1}", AssetName(), index));
    }
}

}
