#pragma once

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/values/IValueGetter.h"

namespace game {

class IWeaponCondition;

namespace ValueGetters {

/// A share of one of the hero's stats; 0 without a hero.
class HeroStat final : public IValueGetter {
public:
    HeroStatType Type = HeroStatType::Health;
    float Percent = 100.0f;

    float Get() override;
};

/// The hero's percent modifier of a stat, which starts at 100; 0 without a hero.
class HeroStatPercent final : public IValueGetter {
public:
    HeroStatType Type = HeroStatType::Health;

    float Get() override;
};

/// A value that grows with every wave.
class ValueByWave final : public IValueGetter {
public:
    Ref<IValueGetter> Value;
    Ref<IValueGetter> ByWave;

    float Get() override;
};

/// The value, once for each of the hero's weapons that meets the condition.
class ValueByWeapons final : public IValueGetter {
public:
    Ref<IWeaponCondition> Condition;
    Ref<IValueGetter> Value;

    float Get() override;
};

/// The value, once for each kind of weapon that the hero holds.
class ValueByUniqueWeapons final : public IValueGetter {
public:
    Ref<IValueGetter> Value;

    float Get() override;
};

/// One of two values, by how the rerolls made so far compare with RerollsCount.
class ValueOnRerollsCount final : public IValueGetter {
public:
    enum class OperationTypeEnum { Equals, NotEquals, Less, LessOrEquals, Greater, GreaterOrEquals };

    Ref<IValueGetter> RerollsCount = New<ValueGetters::Value>();
    OperationTypeEnum OperationType = OperationTypeEnum::Equals;
    Ref<IValueGetter> TrueValue = New<ValueGetters::Value>();
    Ref<IValueGetter> FalseValue = New<ValueGetters::Value>();

    float Get() override;

private:
    bool Holds(int rerolls, int limit) const;
};

}

}
