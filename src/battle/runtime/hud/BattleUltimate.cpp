/*
 * Turns collected pieces into ultimates for one hero. Pieces add up until they cover the current
 * price; Consume then pays it, a bonus is drawn by weight, and ActivateCollectedUltimate announces
 * and records it, which moves on to the next price and bars the bonus and its rivals from later
 * draws. The effect itself is applied separately, by ActivateUltimate. Drops are drawn from a
 * table of their own and ignore those bars.
 */
#include "battle/runtime/hud/BattleUltimate.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/ChargeSteps.h"
#include "battle/runtime/hero/Hero.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"

#include <utility>

namespace game {

namespace {

using BonusTable = ProbabilityByRange<Ref<UltimateBonus>>;

BattleType ActiveType() {
    return Battle::Active ? Battle::Active->Type() : BattleType::None;
}

// A clan war counts as having rivals when its arena has bots; there, as in Pvp, AddCollected
// ignores the pieces.
bool HasRivals() {
    const BattleType type = ActiveType();
    return type == BattleType::Pvp || (type == BattleType::ClanWar && Battle::Active->Arena->Config->BotsCount > 0);
}

bool IsUnlocked(const UltimateBonus& bonus) {
    return Battle::Config->Meta->MainChainLevel() >= bonus.UnlockAtLevel;
}

Ref<UltimateBonus> DrawFrom(const BonusTable& table) {
    // An empty table has nothing to draw from, which happens when the filters reject all bonuses.
    return table.Count() > 0 ? table.Get() : nullptr;
}

}

BattleUltimate::BattleUltimate(Hero& hero) : Config(Battle::Config->Ultimates), _hero(hero) {}

int BattleUltimate::ItemsToCollectCount() const {
    // The price depends on how many ultimates were collected before. With prices 10, 15 and 20,
    // the third and all later ones cost 20.
    return CollectionExtensions::GetClamp(Config->ItemsToCollect, _collectedUltimatesCount);
}

float BattleUltimate::CollectedProgress() const {
    return ChargeSteps::Progress(_collectedCount, ItemsToCollectCount());
}

bool BattleUltimate::HasUltimateToConsume() const {
    return _collectedCount >= ItemsToCollectCount();
}

void BattleUltimate::AddCollected(int amount) {
    if (!HasRivals()) {
        _collectedCount += amount;
        _hero->BattleStats->UltimateCollected += amount;
    }
}

void BattleUltimate::Consume() {
    // Call it after HasUltimateToConsume, as nothing stops the count from going negative, and
    // before ActivateCollectedUltimate, which changes the price. With 13 pieces and a price of 10,
    // 3 remain.
    _collectedCount -= ItemsToCollectCount();
}

void BattleUltimate::ApplyBonusOnStart(float startProgress) {
    if (!IsAnyOf(ActiveType(), {BattleType::Pvp, BattleType::ClanWar})) {
        // Replaces the count instead of adding to it: 30 percent of a price of 10 gives 3 pieces.
        // Clan wars are left out here even without bots, unlike in AddCollected.
        _collectedCount = Math::RoundToInt(startProgress / 100.0f * static_cast<float>(ItemsToCollectCount()));
    }
}

Ref<UltimateBonus> BattleUltimate::GetRandomCollectedBonus(bool onlyMythic) {
    // A prepared bonus skips all the filters below and leaves FirstMythicBonus unspent for the
    // next pick.
    if (ReplaceCollectableBonus) {
        return std::exchange(ReplaceCollectableBonus, nullptr);
    }
    // The flag is cleared before the roll, so a failed roll uses up the chance too.
    if (std::exchange(FirstMythicBonus, false) && Random::Value() < Config->FirstMythicBonusProbabilty) {
        onlyMythic = true;
    }
    BonusTable table;
    for (const auto& [bonus, weight] : Config->CollectBonuses) {
        const bool fits = !onlyMythic || bonus->Rarity == UltimateRarity::Mythic;
        if (fits && IsUnlocked(*bonus) && !CollectionExtensions::Contains(_excludeCollectedBonuses, bonus)) {
            table.Add(bonus, weight * RarityMultiplier(bonus->Rarity));
        }
    }
    return DrawFrom(table);
}

// Looks at the unlock level and the battle's skipped drops; rarity multipliers play no part.
Ref<UltimateBonus> BattleUltimate::GetRandomDropBonus() {
    BonusTable table;
    for (const auto& [bonus, weight] : Config->DropBonuses) {
        const bool skipped = Battle::Active && Battle::Active->SkipDrops.contains(bonus->AssetName());
        if (IsUnlocked(*bonus) && !skipped) {
            table.Add(bonus, weight);
        }
    }
    return DrawFrom(table);
}

void BattleUltimate::ActivateCollectedUltimate(const Ref<UltimateBonus>& bonus) {
    if (!bonus) {
        Log::Error("ActivateCollectedUltimate: ultimate is null");
        return;
    }
    // Listeners run first and so still see the old list and the old price.
    OnActivateCollectedUltimate(*bonus);
    CollectedUltimates.push_back(bonus);
    ++_collectedUltimatesCount;
    ExcludeCollected(*bonus);
}

void BattleUltimate::ActivateUltimate(UltimateBonus& bonus, bool collectable) {
    // Works without an active battle too; then just the notification is left out.
    bonus.AddAction->Apply(*_hero, {_hero});
    if (Battle::Active) {
        Battle::Active->UltimateWasActivated(collectable, *_hero);
    }
}

void BattleUltimate::ExcludeCollected(UltimateBonus& bonus) {
    // The bonus itself is barred even when it belongs to no group.
    CollectionExtensions::AddIfNew(_excludeCollectedBonuses, bonus);
    for (const UltimatesConfig::MutuallyExclusiveBonusesData& group : Config->MutuallyExclusiveBonuses) {
        if (!CollectionExtensions::Contains(group.Bonuses, &bonus)) {
            continue;
        }
        // Goes one step and no further: with groups {A, B} and {B, C}, collecting A bars A and B
        // but leaves C available.
        for (const Ref<UltimateBonus>& member : group.Bonuses) {
            CollectionExtensions::AddIfNew(_excludeCollectedBonuses, member);
        }
    }
}

// Entries of the same rarity multiply: 2 and 1.5 turn a weight of 10 into 30. A rarity without
// entries keeps its weight.
float BattleUltimate::RarityMultiplier(UltimateRarity rarity) const {
    float product = 1.0f;
    for (const CollectableUltimateProbabilityMultiplayer& entry : CollectableUltimateProbabilityMultiplayers) {
        if (entry.Rarity == rarity) {
            product *= entry.Multiplayer;
        }
    }
    return product;
}

}
