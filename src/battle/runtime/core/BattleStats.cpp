/*
 * Adds up what happens in a battle: currency, rewards, drops, healing, damage, spawns and kills. A
 * hit first passes a filter, then joins the damage total and one detailed figure, chosen by name
 * or else by its weapon, asset or dealer. If the unit is dead by then, the hit also counts as the
 * killing one. Revive prices and rewards depend on the shared Battle::Config, which has to be set
 * before they are used.
 */
#include "battle/runtime/core/BattleStats.h"

#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/PropertiesExtensions.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace game {

namespace {

bool CountsForStatistics(const Unit& unit, const Damage& damage) {
    // A single NaN would turn every sum it is added to into NaN for good.
    if (std::isnan(damage.Value)) {
        return false;
    }
    if (unit.IsEnemy) {
        // Damage without a dealer counts, but enemies hurting each other do not.
        return !damage.Dealer || !damage.Dealer->IsEnemy;
    }
    // Hits on units that are not enemies count only in PvP, and not at all while no battle is
    // active.
    return Battle::Active && Battle::Active->Type() == BattleType::Pvp;
}

/// The figure that counts a weapon's damage; null for one that has none.
float* WeaponFigure(BattleStatistics& statistics, const Ref<WeaponConfig>& weapon) {
    if (!weapon) {
        return nullptr;
    }
    switch (weapon->WeaponType) {
    case WeaponType::HeroWeapon:
        return &statistics.WeaponDamageByConfig[weapon];
    case WeaponType::UltimateWeapon:
        return &statistics.UltimatesDamage;
    case WeaponType::WinStrikeWeapon:
        return &statistics.WinStrikeBoostDamage;
    case WeaponType::BoostWeapon:
        return &statistics.BoostsDamage;
    case WeaponType::TurretWeapon:
        return &statistics.TurretsDamage;
    default:
        // Other weapon types have no figure here, so FigureFor goes on to the asset and the
        // dealer.
        return nullptr;
    }
}

bool IsNeutral(Handle<Unit> unit) {
    const Handle<EnemyConfig> config = unit ? Cast<EnemyConfig>(unit->Config) : nullptr;
    return config && config->Type == EnemyClass::Neutral;
}

/// The figure that counts damage which has no name of its own.
float& FigureFor(BattleStatistics& statistics, const Damage& damage) {
    // The weapon takes precedence: a hit with both a turret weapon and a utility asset goes to
    // TurretsDamage alone.
    if (float* figure = WeaponFigure(statistics, damage.WeaponConfig)) {
        return *figure;
    }
    if (const auto utility = Cast<UtilsUnitConfig>(damage.ConfigAsset)) {
        return statistics.UtilsDamage[utility];
    }
    if (Is<UltimateBonus>(damage.ConfigAsset)) {
        return statistics.UltimatesDamage;
    }
    if (Is<ArenaFeatureConfig>(damage.ConfigAsset)) {
        return statistics.ArenaFeaturesDamage;
    }
    return IsNeutral(damage.Dealer) ? statistics.LandscapeDamage : statistics.UnattributedDamage;
}

void CountByClass(std::array<int, 3>& counts, EnemyClass enemyClass) {
    // Classes below Basic have no counter and are passed over.
    if (enemyClass >= EnemyClass::Basic) {
        ++counts.at(static_cast<size_t>(enemyClass));
    }
}

}

DESCRIBE_ENUM(BattleStats::Results, None, Win, Lose);
DESCRIBE_ENUM(BattleStats::BattleCompletedUIType, Default, Pvp, Debug, None);

BattleStats::BattleStats() : Statistics(New<BattleStatistics>()) {}

void BattleStats::SetCoinsCollected(int coins) {
    _coins = coins;
    OnCoinsCollected(coins);
}

void BattleStats::SetBoxSpawnedInWave(int boxes) {
    _boxes = boxes;
    OnBoxCollected(boxes);
}

void BattleStats::SetGoldCollected(int gold) {
    _gold = gold;
    OnGoldCollected(gold);
}

int BattleStats::GetRevivePrice() const {
    // The price rises with the revives already made, less the advert one: after 2 revives, one of
    // them by advert, the index is 1. Clamping also covers an index of -1 and counts beyond the
    // list.
    return CollectionExtensions::GetClamp(Battle::Config->HeroRevivePrice, Resurrections - (ReviveByAds ? 1 : 0));
}

void BattleStats::AddReward(const Ref<IDroppedReward>& reward) {
    // A false answer from the meta handler means that the reward is to be listed here.
    if (!reward || Battle::Config->Meta->AddReward(*this, *reward)) {
        return;
    }
    for (const Ref<IDroppedReward>& listed : MetaRewards) {
        if (listed->MergeDrop(*reward)) {
            // Listeners get the merged entry but only the newly added amount, not its total.
            OnRewardCollected(*listed, reward->AmountDrop());
            return;
        }
    }
    // The list owns a copy, so later merges do not change the caller's reward.
    const Ref<IDroppedReward> copy = reward->CopyDrop();
    MetaRewards.push_back(copy);
    OnRewardCollected(*copy, copy->AmountDrop());
}

void BattleStats::CountDrop(DropItemConfig& item) {
    ++DropCollected[item];
}

int BattleStats::GetDropCollectedCount(const std::vector<Ref<DropItemConfig>>& drops,
                                       const std::vector<Ref<DropItemConfig>>& exclude) const {
    using CollectionExtensions::Contains;
    int total = 0;
    for (const auto& [item, count] : DropCollected) {
        // Exclusion wins over inclusion: with A collected 3 times and B twice, asking for A and B
        // without B gives 3.
        if ((drops.empty() || Contains(drops, item)) && !Contains(exclude, item)) {
            total += count;
        }
    }
    return total;
}

void BattleStats::CountRealHeal(Unit&, float amount, float percent) {
    RealHeal += amount;
    RealHealPercent += percent;
}

void BattleStats::CountReceivedHeal(Unit&, float amount, float percent) {
    ReceivedHeal += amount;
    ReceivedHealPercent += percent;
}

void BattleStats::CountDamage(Unit& unit, const game::Damage& damage, std::string_view statisticsName) {
    if (!CountsForStatistics(unit, damage)) {
        return;
    }
    Damage += damage.Value;
    // A name that matches no figure falls back to FigureFor, so the hit is still counted, and only
    // once.
    if (statisticsName.empty() || !PropertiesExtensions::AddValue(*Statistics, statisticsName, damage.Value)) {
        FigureFor(*Statistics, damage) += damage.Value;
    }
    if (unit.Health->IsDead) {
        CountKillingHit(unit, damage);
    }
}

void BattleStats::CountKillingHit(Unit& unit, const game::Damage& damage) {
    if (damage.WeaponConfig) {
        ++KillsByConfigAsset[damage.WeaponConfig];
    } else if (damage.ConfigAsset) {
        ++KillsByConfigAsset[damage.ConfigAsset];
    }
    ++KillByDamageType.at(static_cast<size_t>(damage.DamageType));
    // Compares the hit with full health, not with what was left: at a maximum of 100, a last hit
    // of 60 on a wounded unit does not count, while one of 100 does.
    if (damage.Value >= unit.Health->MaxHealth()) {
        ++KillCountByOneHit;
    }
}

void BattleStats::CountHeroMinNormalizedHealth(float health) {
    // Keeps the lowest value seen: after 0.4, a report of 0.7 changes nothing, and one below zero
    // is stored as 0.
    HeroMinNormalizedHealth = Math::Clamp01(std::min(HeroMinNormalizedHealth, health));
}

void BattleStats::CountSpawn(EnemyClass enemyClass) {
    CountByClass(SpawnByEnemyType, enemyClass);
}

void BattleStats::CountKill(EnemyClass enemyClass) {
    CountByClass(KillByEnemyType, enemyClass);
}

}
