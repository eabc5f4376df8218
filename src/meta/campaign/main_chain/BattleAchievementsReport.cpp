/*
 * Turns the statistics of one ended battle into achievement records. Report reads them from the
 * battle's hero and passes them through the private steps, each of which fills typed records and
 * gives them to the achievements component. Counts travel inside the record, while the second
 * argument of ProcessData stays 1. Nothing is kept between calls, so a second Report of the same
 * battle sends its records again.
 */
#include "meta/campaign/main_chain/BattleAchievementsReport.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/BattleAchievements.h"

#include <algorithm>

namespace game {

namespace {

/// The classes a hero wears, in the order a bare-hero record lists them.
constexpr EquipmentClass WornClasses[] = {EquipmentClass::MeleeWeapon, EquipmentClass::RangedWeapon,
                                          EquipmentClass::Helmet,      EquipmentClass::Chest,
                                          EquipmentClass::Gloves,      EquipmentClass::Boots};

}

// Both arguments are kept as references and must outlive this object.
BattleAchievementsReport::BattleAchievementsReport(AchievementsComponent& achievements, const EquipComponent& equipment)
    : _achievements(achievements), _equipment(equipment) {}

// The battle needs a hero with statistics, as both are read without a check.
void BattleAchievementsReport::Report(Battle& battle) {
    const BattleStats& stats = *battle.Hero->BattleStats;
    ReportDrops(stats);
    ReportKills(stats);
    ReportDamageAndDeaths(stats);
    ReportHeal(battle, stats);
    ReportStatistics(stats);
    // Any result other than a win ends the report here.
    if (stats.Result == BattleStats::Results::Win) {
        ReportVictory(battle, stats);
    }
}

void BattleAchievementsReport::ReportDrops(const BattleStats& stats) {
    for (const auto& [drop, count] : stats.DropCollected) {
        PickedUpDrop record;
        record.Drop = drop;
        record.Amount = count;
        _achievements.ProcessData(record, 1);
    }
}

void BattleAchievementsReport::ReportKills(const BattleStats& stats) {
    for (const auto& [asset, count] : stats.KillsByConfigAsset) {
        GetKilledByConfigAsset record;
        record.ConfigAsset = asset;
        record.Amount = count;
        _achievements.ProcessData(record, 1);
    }
    for (const auto& [unit, count] : stats.KillsByType) {
        GetKilledUnit record;
        record.Unit = unit;
        record.Amount = count;
        _achievements.ProcessData(record, 1);
    }
    // This record is sent even when the count is 0, unlike the counts by enemy class and damage
    // type.
    Achievements::KillByOneHit::Data oneHit;
    oneHit.Amount = stats.KillCountByOneHit;
    _achievements.ProcessData(oneHit, 1);
}

void BattleAchievementsReport::ReportDamageAndDeaths(const BattleStats& stats) {
    ReceivedDamage dealt;
    dealt.Value = stats.Damage;
    _achievements.ProcessData(dealt, 1);
    if (stats.Deaths > 0) {
        Achievements::Die deaths;
        deaths.Amount = stats.Deaths;
        _achievements.ProcessData(deaths, 1);
    }
    // The position in the array is the enum's value, so the array must follow the order of
    // EnemyClass. Classes without kills send nothing.
    for (size_t index = 0; index < stats.KillByEnemyType.size(); ++index) {
        const int count = stats.KillByEnemyType[index];
        if (count <= 0) {
            continue;
        }
        GetKilled kills;
        kills.Class = static_cast<EnemyClass>(index);
        // Boss kills count as one for the battle: 3 boss kills are reported as 1, while 3 of
        // another class stay 3.
        kills.Amount = kills.Class == EnemyClass::Boss ? 1 : count;
        _achievements.ProcessData(kills, 1);
    }
    // The index stands for the DamageType value in the same way.
    for (size_t index = 0; index < stats.KillByDamageType.size(); ++index) {
        const int count = stats.KillByDamageType[index];
        if (count <= 0) {
            continue;
        }
        GetKilledByDamage kills;
        kills.Type = static_cast<DamageType>(index);
        kills.Amount = count;
        _achievements.ProcessData(kills, 1);
    }
}

void BattleAchievementsReport::ReportHeal(Battle& battle, const BattleStats& stats) {
    // A battle without healing sends no record, so a listener never sees an amount of 0 from here.
    if (stats.RealHeal <= 0.0f) {
        return;
    }
    ReceivedHeal heal;
    heal.Amount = stats.RealHeal;
    heal.Receiver = battle.Hero;
    _achievements.ProcessData(heal, 1);
}

void BattleAchievementsReport::ReportStatistics(const BattleStats& stats) {
    for (const auto& [name, value] : stats.Stats) {
        Achievements::BattleStat::Data stat;
        stat.Name = name;
        stat.Amount = value;
        _achievements.ProcessData(stat, 1);
    }
}

void BattleAchievementsReport::ReportVictory(Battle& battle, const BattleStats& stats) {
    if (stats.SafeKills > 0) {
        Achievements::OpenSafe::Data safes;
        safes.Amount = stats.SafeKills;
        safes.InBattle = true;
        _achievements.ProcessData(safes, 1);
    }
    Achievements::ReceiveDamage::Data taken;
    taken.Amount = stats.HeroDamage;
    _achievements.ProcessData(taken, 1);
    // The lowest health share has to be still full, 1.0; a minimum of 0.99 already misses this
    // record.
    if (stats.HeroMinNormalizedHealth >= 1.0f) {
        _achievements.ProcessData(Achievements::HeroNoDamage::Data(), 1);
    }
    ReportBareClasses();
    Achievements::UseUltimateInSingleBattle::Data ultimates;
    ultimates.CountFromCollectable = stats.UltimateActivatedFromCollectable;
    ultimates.CountFromDrop = stats.UltimateActivatedFromDrop;
    ultimates.BattleType = battle.Type();
    _achievements.ProcessData(ultimates, 1);
    // Remaining health is reported for main battles only, as a percentage: a share of 0.35 becomes
    // 35.
    if (battle.Type() == BattleType::Main && battle.Hero) {
        Achievements::HeroHealth::Data health;
        health.HealthPercent = battle.Hero->Health->NormalizedHealth() * 100.0f;
        _achievements.ProcessData(health, 1);
    }
}

// Gathers the classes without an equipped item into one record. With only a helmet and boots worn,
// it lists MeleeWeapon, RangedWeapon, Chest and Gloves.
void BattleAchievementsReport::ReportBareClasses() {
    Achievements::HeroNoWear::Data bare;
    for (const EquipmentClass type : WornClasses) {
        const bool worn = std::ranges::any_of(_equipment.Items(), [type](const Ref<EquipmentItem>& item) {
            // An item without a configuration has no class to compare, so it does not count as
            // worn.
            return item->Equipped() && item->Config() && item->Config()->Class == type;
        });
        if (!worn) {
            bare.Types.push_back(type);
        }
    }
    // A hero wearing all six classes sends no record.
    if (!bare.Types.empty()) {
        _achievements.ProcessData(bare, 1);
    }
}

}
