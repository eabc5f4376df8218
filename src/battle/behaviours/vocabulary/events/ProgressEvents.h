#pragma once

#include "battle/behaviours/vocabulary/events/Reaction.h"

namespace game {

class DropItemConfig;
class IUnitAction;
class Unit;
struct UnitActionContext;

namespace UnitActions::Events {

/// Applies an action to the unit whenever a wave of the current arena starts.
class OnWaveStart final : public EventAction {
public:
    Ref<IUnitAction> Action;
    bool ApplyIfWaveAlreadyStarted = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction);
};

/// Applies an action to the unit whenever a wave of the current arena ends, won or not.
class OnWaveEnd final : public EventAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction);
};

/// Applies an action to the unit whenever the hero collects a drop.
class OnItemAdded final : public EventAction {
public:
    Ref<IUnitAction> Action;
    Ref<DropItemConfig> Item;  ///< None means any item.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, DropItemConfig& collected);
};

/// Applies an action to the unit whenever an ultimate is activated.
class OnUltimateActivated final : public EventAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction);
};

/// Applies an action to the unit whenever the hero starts, or stops, moving; and at once if the hero already does so.
class OnHeroMove final : public EventAction {
public:
    Ref<IUnitAction> Action;
    bool IsMoving = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, bool isMoving);
};

}

}
