/*
 * Keeps a hero's base stats in plain fields and their percents in a map, and multiplies the two
 * whenever an effective value is read. A table of member pointers, indexed by HeroStatType, lets
 * Item and AddValue reach a field from its enum value. AddPercent and AddValue raise OnStatChanged
 * after the change is stored, so a listener that calls Item reads the new value. Writing a field
 * directly raises nothing.
 */
#include "battle/units/unit/HeroStats.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float Whole = 100.0f;

using StatField = float HeroStats::*;

/// In the order of HeroStatType.
constexpr StatField StatFields[] = {
    &HeroStats::Health,
    &HeroStats::Defence,
    &HeroStats::Speed,
    &HeroStats::Firerate,
    &HeroStats::Attack,
    &HeroStats::AttackRange,
    &HeroStats::CollectRange,
    &HeroStats::CritChance,
    &HeroStats::CritMultiplayer,
    &HeroStats::MedkitAdditional,
    &HeroStats::MegaCritChance,
    &HeroStats::MegaCritMultiplayer,
    &HeroStats::Knockback,
    &HeroStats::Dodge,
    &HeroStats::BoostsDamageMultiplier,
    &HeroStats::UltDamageMultiplier,
};
// Checks the count only; a new stat must also stand at the same position here as in the enum.
static_assert(std::size(StatFields) == static_cast<size_t>(HeroStatType::Count));

/// Null for what is no stat.
StatField FieldOf(HeroStatType type) {
    // None is -1, which turns into the largest size_t, so this one bound check rejects it together
    // with Count.
    const auto index = static_cast<size_t>(type);
    return index < std::size(StatFields) ? StatFields[index] : nullptr;
}

}

DESCRIBE(HeroStats) {
    FIELD(Health);
    FIELD(Defence);
    FIELD(Speed);
    FIELD(Firerate);
    FIELD(Attack);
    FIELD(AttackRange);
    FIELD(CollectRange);
    FIELD(CritChance);
    FIELD(CritMultiplayer);
    FIELD(MedkitAdditional);
    FIELD(MegaCritChance);
    FIELD(MegaCritMultiplayer);
    FIELD(Knockback);
    FIELD(Dodge);
    FIELD(BoostsDamageMultiplier);
    FIELD(UltDamageMultiplier);
    FIELD(DamageBonuses);
    FIELD(DefenceBonuses);
}

// A base of 50 at 120 percent gives 50 * 1.2 = 60.
float HeroStats::Item(HeroStatType type) const {
    const StatField field = FieldOf(type);
    return field ? this->*field * GetStatPercentMultiplier(type) : 0.0f;
}

float HeroStats::GetStatPercent(HeroStatType type) const {
    const float* percent = StatPercents.Find(type);
    return percent ? *percent : Whole;
}

float HeroStats::GetStatPercentMultiplier(HeroStatType type) const {
    return GetStatPercent(type) / Whole;
}

// Percents add up rather than compound: 20 and then 30 make 150, not 156. The event carries the
// change of the effective value, so a base of 50 going from 100 to 120 percent reports 10.
void HeroStats::AddPercent(HeroStatType type, float percent) {
    const float before = Item(type);
    const float total = GetStatPercent(type) + percent;
    StatPercents[type] = total;
    OnStatChanged(type, Item(type) - before);
}

void HeroStats::AddValue(HeroStatType type, float value) {
    if (type == HeroStatType::Speed) {
        Log::Error("HeroStatType.Speed invalid add");
    } else if (type == HeroStatType::CollectRange) {
        Log::Error("HeroStatType.CollectRange invalid add");
    }
    // The value goes to the base, so the stat's percent scales it too. The messages above do not
    // stop the addition.
    if (const StatField field = FieldOf(type)) {
        this->*field += value;
    }
    OnStatChanged(type, value);
}

// Scales only the part above 1, the extra damage of a critical hit: 1.5 with 20 percent becomes
// 1.5 + 0.2 * 0.5 = 1.6. OnStatChanged is not raised.
void HeroStats::AddPercentToCriticalDamage(float percent) {
    CritMultiplayer += percent / Whole * (CritMultiplayer - 1.0f);
}

// The other stats and the percents stay as they are. One bonuses object enters both lists, because
// it is a damage rule and a defence rule at once.
void HeroStats::Init(const HeroStatsFromMetaBase& stats, DamageAndDefenceBonusesFromMeta* bonuses) {
    Health = stats.Health;
    Defence = stats.Defence;
    Attack = stats.Attack;
    DamageBonuses.clear();
    DefenceBonuses.clear();
    if (bonuses) {
        DamageBonuses.push_back(bonuses);
        DefenceBonuses.push_back(bonuses);
    }
}

Ref<HeroStats> HeroStats::Copy() const {
    const auto copy = New<HeroStats>(*this);
    copy->StatPercents.clear();
    copy->DamageBonuses.clear();
    copy->DefenceBonuses.clear();
    return copy;
}

std::string HeroStats::ToString() const {
    std::string text;
    for (int value = static_cast<int>(HeroStatType::None); value <= static_cast<int>(HeroStatType::Count); ++value) {
        const auto type = static_cast<HeroStatType>(value);
        text += Format("{0}: {1}\n", type, Item(type));
    }
    return text;
}

}
