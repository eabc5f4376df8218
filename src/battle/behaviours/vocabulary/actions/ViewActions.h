#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class Unit;

namespace UnitActions {

/// Flashes the unit as a hit does.
class Blink final : public IUnitAction {
public:
    bool Restart = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Sets a trigger of the unit's animator, if it has one.
class AnimatorTrigger final : public IUnitAction {
public:
    std::string Trigger;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Pauses or resumes the unit's behaviour tree, if it has one.
class PauseBehaviourTree final : public IUnitAction {
public:
    bool Pause = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
