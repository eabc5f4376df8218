#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "core/containers/LazySequence.h"

namespace game {

class IUnitCondition;
class IValueGetter;
class Unit;

namespace UnitActions {

/// Does nothing.
class Empty final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override {}
};

/// Applies an action several times.
class Repeat final : public IUnitAction {
public:
    Ref<IUnitAction> Action;
    Ref<IValueGetter> Count = New<ValueGetters::Value>(1.0f);  ///< Read again before each application; 2.5 means three.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies an action to a unit that meets a condition.
class ByCondition final : public IUnitAction {
public:
    Ref<IUnitCondition> Condition;  ///< None counts as met.
    Ref<IUnitAction> Action;        ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Chooses between two actions.
class IfElse final : public IUnitAction {
public:
    Ref<IUnitCondition> Condition;  ///< None counts as met.
    Ref<IUnitAction> If;            ///< Optional.
    Ref<IUnitAction> Else;          ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies one of its actions, each as likely as the others.
class SelectRandom final : public IUnitAction {
public:
    std::vector<Ref<IUnitAction>> Actions;  ///< Empty elements are never picked.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies an action to the hero instead of the unit.
class ApplyToHero final : public IUnitAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies an action to the enemies around the unit, never to the unit itself.
class InRange final : public IUnitAction {
public:
    Ref<IValueGetter> Range;
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

namespace Utils {

/// The leaves of nested lists, depth first. Anything but a list, even none, is its own only leaf.
LazySequence<Ref<IUnitAction>> FlattenActions(Ref<IUnitAction> action);

}

}

}
