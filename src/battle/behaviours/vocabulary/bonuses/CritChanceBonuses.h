#pragma once

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "core/values/IValue.h"

namespace game {

class IUnitCondition;
class Unit;

namespace CritChanceBonuses {

using game::ICritChanceBonus;
using game::ICritChanceBonusCondition;

/// A critical-chance rule that answers 0 unless its condition holds.
class AbstractCritChanceBonus : public ICritChanceBonus {
public:
    std::string Id;
    Ref<ICritChanceBonusCondition> Condition;  ///< Optional.

    std::string_view GetId() const override { return Id; }
    float GetBonus(Unit& receiver) override;

protected:
    virtual float GetBonusImpl(Unit& receiver) = 0;
};

/// Raises the critical chance by a percentage of itself.
class ConstantBonus final : public AbstractCritChanceBonus {
public:
    Ref<IFloatValue> Bonus = Constant(100.0f);  ///< Optional.

protected:
    float GetBonusImpl(Unit& receiver) override;
};

/// Every condition is met.
class All final : public ICritChanceBonusCondition {
public:
    std::vector<Ref<ICritChanceBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(Unit& receiver) override;
};

/// Some condition is met, or there is none.
class Any final : public ICritChanceBonusCondition {
public:
    std::vector<Ref<ICritChanceBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(Unit& receiver) override;
};

/// The condition is not met, or there is none.
class Not final : public ICritChanceBonusCondition {
public:
    Ref<ICritChanceBonusCondition> Condition;  ///< Optional.

    bool IsMet(Unit& receiver) override;
};

/// Tests the receiver.
class IsReceiverCondition final : public ICritChanceBonusCondition {
public:
    Ref<IUnitCondition> Condition;  ///< Optional.

    bool IsMet(Unit& receiver) override;
};

}

}
