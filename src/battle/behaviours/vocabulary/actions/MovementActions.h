#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/unit/AddedVelocity.h"

namespace game {

class IFloatValue;
class IValueGetter;
class Unit;

namespace UnitActions {

/// Adds to the unit's speed multiplier.
class SpeedUp final : public IUnitAction {
public:
    Ref<IValueGetter> ToPercent;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Sends the context's owner away from the unit, which itself stays.
class KickedByUnit final : public IUnitAction {
public:
    Ref<IValueGetter> Speed;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Makes the unit immune to one kind of push.
class IgnoreVelocity final : public IUnitAction {
public:
    AddedVelocityType Type = AddedVelocityType::None;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Lets the unit grow.
class SizeUp final : public IUnitAction {
public:
    Ref<IValueGetter> ToPercent;
    Ref<IValueGetter> AnimDuration = New<ValueGetters::Value>(0.5f);  ///< Seconds.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Adds to the unit's size multiplier at once.
class SizeUpImmediate final : public IUnitAction {
public:
    Ref<IFloatValue> AddMultiplier;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
