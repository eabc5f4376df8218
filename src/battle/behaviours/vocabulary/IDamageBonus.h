#pragma once

#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class Unit;

/// A rule that raises the damage a unit deals. Hits are multiplied by 1 + the sum of the rules' answers.
class IDamageBonus : public virtual Object {
public:
    /// The name by which it can be removed. May be empty.
    virtual std::string_view GetId() const = 0;
    /// A fraction. Either unit may be none.
    virtual float GetBonus(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) = 0;
};

/// Whether a damage bonus applies to a hit.
class IDamageBonusCondition : public virtual Object {
public:
    virtual bool IsMet(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) = 0;
};

}
