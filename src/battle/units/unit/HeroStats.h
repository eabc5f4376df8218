#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "core/pools/PooledMemory.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace game {

class DamageAndDefenceBonusesFromMeta;
class HeroStatsFromMetaBase;
class IDamageBonus;
class IDefenceBonus;

/// A hero's stats, or the additions to them that one weapon or one shot has. The fields are the base values.
class HeroStats final : public virtual Object, public PooledMemory<HeroStats> {
public:
    float Health = 0.0f;
    float Defence = 0.0f;
    float Speed = 0.0f;
    float Firerate = 0.0f;
    float Attack = 0.0f;
    float AttackRange = 0.0f;
    float CollectRange = 0.0f;
    float CritChance = 0.0f;
    float CritMultiplayer = 0.0f;
    float MedkitAdditional = 0.0f;
    float MegaCritChance = 0.0f;
    float MegaCritMultiplayer = 0.0f;
    float Knockback = 0.0f;
    float Dodge = 0.0f;
    float BoostsDamageMultiplier = 0.0f;
    float UltDamageMultiplier = 0.0f;
    std::vector<Ref<IDamageBonus>> DamageBonuses;
    std::vector<Ref<IDefenceBonus>> DefenceBonuses;
    Event<HeroStatType, float> OnStatChanged;      ///< With the size of the change.
    OrderedMap<HeroStatType, float> StatPercents;  ///< A missing entry means 100.

    /// The effective value: the base times its percent. 0 for what is no stat.
    float Item(HeroStatType type) const;
    float GetStatPercent(HeroStatType type) const;
    float GetStatPercentMultiplier(HeroStatType type) const;

    void AddPercent(HeroStatType type, float percent);
    void AddValue(HeroStatType type, float value);
    void AddPercentToCriticalDamage(float percent);

    /// Takes health, defence and attack from the meta-game; its bonuses, if any, replace all rules.
    void Init(const HeroStatsFromMetaBase& stats, DamageAndDefenceBonusesFromMeta* bonuses);
    const std::vector<Ref<IDamageBonus>>& GetDamageBonuses() const { return DamageBonuses; }
    const std::vector<Ref<IDefenceBonus>>& GetDefenceBonuses() const { return DefenceBonuses; }
    /// Without the percents and the bonus rules.
    Ref<HeroStats> Copy() const;
    std::string ToString() const;
};

}
