#pragma once

#include "battle/units/unit/DamageType.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class Unit;
struct Damage;

namespace DamageConditions {

/// A test of a hit and of the unit that takes it.
class IDamageCondition : public virtual Object {
public:
    virtual bool IsMet(const Damage& damage, Unit& receiver) = 0;
};

/// Met when every condition is. A missing one counts as met.
class All final : public IDamageCondition {
public:
    std::vector<Ref<IDamageCondition>> Conditions;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// Met when some condition is, or when there are none. A missing one counts as met.
class Any final : public IDamageCondition {
public:
    std::vector<Ref<IDamageCondition>> Conditions;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// Met when its condition is not, or is missing.
class Not final : public IDamageCondition {
public:
    Ref<IDamageCondition> Condition;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

/// Met by the hits of one type.
class IsDamageType final : public IDamageCondition {
public:
    game::DamageType DamageType = game::DamageType::None;

    bool IsMet(const Damage& damage, Unit& receiver) override;
};

}

}
