#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class Unit;
struct Damage;

/// A rule that lowers the damage a unit takes. Hits are multiplied by 1 - the sum of the rules' answers.
class IDefenceBonus : public virtual Object {
public:
    /// The name by which it can be removed. May be empty.
    virtual std::string_view GetId() const = 0;
    /// A fraction.
    virtual float GetBonus(const Damage& damage, Unit& receiver) = 0;
};

/// Whether a defence bonus applies to a hit.
class IDefenceBonusCondition : public virtual Object {
public:
    virtual bool IsMet(const Damage& damage, Unit& receiver) = 0;
};

}
