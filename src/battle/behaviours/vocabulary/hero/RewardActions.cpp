/*
 * Pays the hero in coins, gold, rewards and drops. The coin actions meet in GiveCoins, which sets
 * a new total on the hero's battle stats; gold is set the same way and may also feed a named
 * counter. Amounts that come from getters are read at each Apply. The magnet instead picks drops
 * from the active battle and lets the hero collect them.
 */
#include "battle/behaviours/vocabulary/hero/RewardActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/extensions/PropertiesExtensions.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

void GiveCoins(Hero& hero, int amount) {
    hero.BattleStats->SetCoinsCollected(hero.BattleStats->CoinsCollected() + amount);
}

}

DESCRIBE(HeroActions::AddCoins, HeroAction) {
    FIELD(Amount);
}

void HeroActions::AddCoins::Apply(Hero& hero, const UnitActionContext& context) {
    GiveCoins(hero, Amount);
}

DESCRIBE(HeroActions::AddCoinsValue, HeroAction) {
    FIELD(Amount);
}

void HeroActions::AddCoinsValue::Apply(Hero& hero, const UnitActionContext& context) {
    GiveCoins(hero, Math::ToInt(Amount->Get()));
}

DESCRIBE(HeroActions::AddCoinsPercent, HeroAction) {
    FIELD(Percent);
}

void HeroActions::AddCoinsPercent::Apply(Hero& hero, const UnitActionContext& context) {
    // Multiplies before dividing, as whole numbers: 250 coins at 15 percent give 37, and 6 coins
    // give 0.
    GiveCoins(hero, hero.BattleStats->CoinsCollected() * Percent / 100);
}

DESCRIBE(HeroActions::AddGold, HeroAction) {
    FIELD(Amount);
    FIELD(StatisticsName);
}

void HeroActions::AddGold::Apply(Hero& hero, const UnitActionContext& context) {
    const int gold = Math::ToInt(Amount->Get());
    BattleStats& stats = *hero.BattleStats;
    stats.SetGoldCollected(stats.GoldCollected() + gold);
    // An empty name means no counter. Otherwise the same whole amount goes to the entry in Stats
    // and to the value of that name in Statistics.
    if (!StatisticsName.empty()) {
        stats.Stats[StatisticsName] += gold;
        PropertiesExtensions::AddValue(*stats.Statistics, StatisticsName, gold);
    }
}

DESCRIBE(HeroActions::AddReward, HeroAction) {
    FIELD(Reward);
}

void HeroActions::AddReward::Apply(Hero& hero, const UnitActionContext& context) {
    hero.BattleStats->AddReward(Reward);
}

DESCRIBE(HeroActions::AddRewardWithAmount, HeroAction) {
    FIELD(Reward);
    FIELD(Amount);
}

void HeroActions::AddRewardWithAmount::Apply(Hero& hero, const UnitActionContext& context) {
    // An amount of 2.1 gives 3, while 0 or -4 gives 1.
    hero.BattleStats->AddReward(Reward->WithAmountDrop(std::max(1, Math::CeilToInt(Amount->Get()))));
}

DESCRIBE(HeroActions::CollectAllDrop, HeroAction) {
    FIELD(Range);
}

void HeroActions::CollectAllDrop::Apply(Hero& hero, const UnitActionContext& context) {
    // Read once, so that all drops are measured against the same range.
    const float range = Range->Get();
    // Gathered first and collected afterwards, so that a collection that changes the battle's list
    // of drops cannot upset the loop over it.
    std::vector<Handle<Drop>> attracted;
    for (const Handle<Drop>& drop : Battle::Active->Drops) {
        if (!drop || drop->Item->DontCollectMagnet) {
            continue;
        }
        // A drop exactly at the range still counts.
        if (Vector2::Distance(drop->GetTransform().Position2D(), hero.Transform->Position) <= range) {
            attracted.push_back(drop);
        }
    }
    for (const Handle<Drop>& drop : attracted) {
        hero.CollectDrop(*drop, false);
    }
}

}
