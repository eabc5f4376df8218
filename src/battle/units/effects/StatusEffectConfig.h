#pragma once

#include "engine/reflect/Asset.h"

namespace game {

class IStatusEffectRestriction;
class IUnitAction;
class IUnitCondition;
class IUnitFxCreator;
class IValueGetter;
class Unit;

/// What a lasting condition does to the unit that carries it. Every reference is optional.
class StatusEffectConfig : public Asset {
public:
    /// What adding it to a unit that already has it does.
    enum class StackType {
        None,                ///< Adds another, independent one.
        UseExisted,          ///< Restarts the one that is there.
        RemoveExisted,       ///< Replaces those that are there.
        UseExistedAddStack,  ///< Adds a stack, and each removal takes one. It has no end condition.
    };

    Ref<IUnitAction> AddAction;
    Ref<IUnitAction> RemoveAction;
    Ref<IUnitAction> PeriodicAction;
    Ref<IValueGetter> PeriodicTime;  ///< Seconds, read when the effect is created; none: every step.
    Ref<IUnitAction> DeathAction;
    Ref<IStatusEffectRestriction> Restriction;
    Ref<IUnitCondition> ApplyTo;  ///< Which units may receive it.
    StackType Stack = StackType::None;
    Ref<IUnitFxCreator> Fx;

    /// Whether, while it is on the unit, it forbids the other.
    bool IsRestrict(StatusEffectConfig& other, Unit& unit) const;
};

}
