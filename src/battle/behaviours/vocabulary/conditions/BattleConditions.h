#pragma once

#include "battle/behaviours/executors/StaticConditions.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/interfaces/IStaticCondition.h"
#include "core/math/Comparator.h"

namespace game {

class IFloatValue;
class IValueGetter;
class Unit;

namespace UnitConditions {

/// The base of the conditions that need no unit. They give one answer to units, to executors and to a bare question.
class BattleWideCondition : public IUnitCondition, public StaticConditions::ForExecutors {
public:
    using ForExecutors::IsMet;
    bool IsMet() override = 0;
    bool IsMet(Unit& unit) final;
};

/// Tests one of the hero's stats, whatever the unit.
class HeroStat final : public IUnitCondition {
public:
    HeroStatType Stat = HeroStatType::Health;
    ComparatorFloat Value;

    bool IsMet(Unit& unit) override;
};

/// A named flag of the battle is set.
class BattleBoolCondition final : public BattleWideCondition {
public:
    std::string Value;  ///< The flag's name.

    bool IsMet() override;

private:
    ContainerKeyCache<bool> _key;
};

/// The battle is the one behind the main menu.
class BattleInMenu final : public BattleWideCondition {
public:
    bool IsMet() override;
};

/// Tests the index of the current wave, which counts from 0.
class BattleWaveCondition final : public BattleWideCondition {
public:
    ComparatorInt Condition;

    bool IsMet() override;
};

/// One roll of the battle's random source for each question.
class Chance final : public BattleWideCondition {
public:
    float Percent = 0.0f;

    bool IsMet() override;
};

/// The same, with a computed chance.
class ChanceValue final : public BattleWideCondition {
public:
    Ref<IValueGetter> Percent;

    bool IsMet() override;
};

/// Tests a number.
class Compare final : public IUnitCondition, public IStaticCondition {
public:
    Ref<IFloatValue> Value;
    ComparatorFloat Comparator;

    bool IsMet() override;
    bool IsMet(Unit& unit) override;
};

}

}
