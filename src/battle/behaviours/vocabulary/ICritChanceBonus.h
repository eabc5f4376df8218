#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class Unit;

/// A rule that scales a projectile's critical chance, by 1 + the sum of the rules' answers.
class ICritChanceBonus : public virtual Object {
public:
    /// The name by which it can be removed. May be empty.
    virtual std::string_view GetId() const = 0;
    /// A fraction.
    virtual float GetBonus(Unit& receiver) = 0;
};

/// Whether a critical-chance bonus applies to a receiver.
class ICritChanceBonusCondition : public virtual Object {
public:
    virtual bool IsMet(Unit& receiver) = 0;
};

}
