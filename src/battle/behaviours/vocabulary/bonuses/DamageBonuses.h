#pragma once

#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/unit/DamageType.h"
#include "core/math/Comparator.h"
#include "core/values/IValue.h"
#include "engine/math/Vector2.h"

namespace game {

class IUnitCondition;
class Unit;

namespace DamageBonuses {

using game::IDamageBonus;
using game::IDamageBonusCondition;

/// A damage rule that answers 0 unless its condition holds.
class AbstractDamageBonus : public IDamageBonus {
public:
    std::string Id;
    Ref<IDamageBonusCondition> Condition;  ///< Optional.

    std::string_view GetId() const override { return Id; }
    float GetBonus(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;

protected:
    virtual float GetBonusImpl(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) = 0;
};

/// Raises damage by a percentage.
class ConstantBonus final : public AbstractDamageBonus {
public:
    Ref<IFloatValue> Bonus = Constant(100.0f);  ///< Optional.

protected:
    float GetBonusImpl(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// Every condition is met.
class All final : public IDamageBonusCondition {
public:
    std::vector<Ref<IDamageBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// Some condition is met, or there is none.
class Any final : public IDamageBonusCondition {
public:
    std::vector<Ref<IDamageBonusCondition>> Conditions;  ///< An empty element counts as met.

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// The condition is not met, or there is none.
class Not final : public IDamageBonusCondition {
public:
    Ref<IDamageBonusCondition> Condition;  ///< Optional.

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// The receiver is an enemy of this class.
class IsReceiverEnemyType final : public IDamageBonusCondition {
public:
    EnemyClass Type = EnemyClass::Basic;

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// The hit is of this type.
class IsDamageType final : public IDamageBonusCondition {
public:
    game::DamageType DamageType = game::DamageType::None;

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// Tests how far the receiver is from where the attack came from.
class IsDistance final : public IDamageBonusCondition {
public:
    ComparatorFloat Distance;

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// Tests the receiver.
class IsReceiverCondition final : public IDamageBonusCondition {
public:
    Ref<IUnitCondition> Condition;  ///< Optional.

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

/// Tests the dealer.
class IsDealerCondition final : public IDamageBonusCondition {
public:
    Ref<IUnitCondition> Condition;  ///< Optional.

    bool IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
};

}

}
