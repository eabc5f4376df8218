#pragma once

#include "battle/behaviours/vocabulary/IStatusEffectRestriction.h"

namespace game {

class StatusEffectConfig;
class Unit;

namespace StatusEffectRestrictions {

/// Forbids what any, or all, of its elements forbid. All of an empty list forbids everything.
class List final : public IStatusEffectRestriction {
public:
    enum class Type { Any, All };

    Type MatchType = Type::Any;
    std::vector<Ref<IStatusEffectRestriction>> Restrictions;

    bool IsRestrict(StatusEffectConfig& effect, Unit& unit) override;
};

/// Forbids one kind of effect.
class HasEffect final : public IStatusEffectRestriction {
public:
    Ref<StatusEffectConfig> Restrict;

    bool IsRestrict(StatusEffectConfig& effect, Unit& unit) override;
};

/// Forbids every effect once the unit is dead.
class UnitDead final : public IStatusEffectRestriction {
public:
    bool IsRestrict(StatusEffectConfig& effect, Unit& unit) override;
};

/// Forbids an effect that the unit carries already.
class HasSame final : public IStatusEffectRestriction {
public:
    bool IsRestrict(StatusEffectConfig& effect, Unit& unit) override;
};

}

}
