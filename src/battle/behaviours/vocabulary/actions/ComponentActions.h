#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/math/Vector3.h"

namespace game {

class IAffectAreaAction;
class IExecutor;
class IUnitComponentCreator;
class IValueGetter;
class Unit;

namespace UnitActions {

/// Gives the unit another component.
class AddUnitComponent final : public IUnitAction {
public:
    Ref<IUnitComponentCreator> Component;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Removes every component of the type that the creator makes.
class RemoveUnitComponent final : public IUnitAction {
public:
    Ref<IUnitComponentCreator> Component;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Runs an executor where the unit stands, unless the unit refuses status effects.
class RunExecutor final : public IUnitAction {
public:
    Ref<IExecutor> Executor;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Gives the unit a circle that reacts to the units touching it, until the unit returns to its pool.
class AddUnitTrigger final : public IUnitAction {
public:
    Ref<IUnitAction> Action;      ///< Optional. For the unit that touched.
    Ref<IUnitAction> SelfAction;  ///< Optional.
    int Layer = 0;
    Vector3 Offset;
    Ref<IValueGetter> Radius;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies an action to the unit's areas of effect that have this id.
class ApplyToAffectArea final : public IUnitAction {
public:
    std::string Id;
    Ref<IAffectAreaAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
