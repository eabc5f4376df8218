#pragma once

#include "battle/behaviours/vocabulary/IDefenceBonus.h"
#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/unit/DamageType.h"
#include "core/math/Comparator.h"
#include "core/values/IValue.h"

namespace game {

struct Damage;
class Unit;

namespace DefenceBonuses {

using game::IDefenceBonus;
using game::IDefenceBonusCondition;

/// A defence rule that answers 0 unless its condition holds.
class AbstractDefenceBonus : public IDefenceBonus {
public:
    std::string Id;
    Ref<IDefenceBonusCondition> Condition;  ///< Optional.

    std::string_view GetId() const override { return Id; }
    float GetBonus(const Damage& damage, Unit& receiver) override;

protected:
    virtual float GetBonusImpl(const Damage& damage, Unit& receiver) = 0;
};

/// Lowers damage by a percentage.
class ConstantBonus final : public AbstractDefenceBonus {
public:
    Ref<IFloatValue> Bonus = Constant(100.0f);  ///< Optional.

protected:
    float GetBonusImpl(const Damage& damage, Unit& receiver) override;
};

/// Lowers damage by a percentage between two limits.
class AbstractLerpBonus : public AbstractDefenceBonus {
public:
    Ref<IFloatValue> MinBonus = Constant(0.0f);    ///< Optional.
    Ref<IFloatValue> MaxBonus = Constant(100.0f);  ///< Optional.

protected:
    float GetBonusImpl(const Damage& damage, Unit& receiver) final;
    /// 0 or less gives MinBonus, 1 or more MaxBonus.
    virtual float GetBonusPower(const Damage& damage, Unit& receiver) = 0;
};

/// A defence that follows the receiver's health. By default it is the share of health that was lost.
class ReceiverHealthToBonus final : public AbstractLerpBonus {
public:
    Ref<IFloatValue> MinBonusHealth = Constant(100.0f);  ///< Optional. Percent of the maximum, as is the next.
    Ref<IFloatValue> MaxBonusHealth = Constant(0.0f);    ///< Optional.

protected:
    float GetBonusPower(const Damage& damage, Unit& receiver) override;
};

/// Every condition is met.
class All final : public IDefenceBonusCondition {
public:
    std::vector<Ref<IDefenceBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// Some condition is met, or there is none.
class Any final : public IDefenceBonusCondition {
public:
    std::vector<Ref<IDefenceBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// The condition is not met, or there is none.
class Not final : public IDefenceBonusCondition {
public:
    Ref<IDefenceBonusCondition> Condition;  ///< Optional.

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// The dealer is an enemy of this class.
class IsDealerEnemyType final : public IDefenceBonusCondition {
public:
    EnemyClass Type = EnemyClass::Basic;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// The hit has no dealer, or one whose configuration is no enemy's.
class IsDealerNotEnemy final : public IDefenceBonusCondition {
public:
    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// The hit is of this type.
class IsDamageType final : public IDefenceBonusCondition {
public:
    game::DamageType DamageType = game::DamageType::None;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// Tests how far the receiver is from where the attack came from.
class IsDistance final : public IDefenceBonusCondition {
public:
    ComparatorFloat Distance;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

}

}
