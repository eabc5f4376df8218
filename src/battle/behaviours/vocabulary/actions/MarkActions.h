#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class MarkOnScreenBorderUI;
class Unit;

namespace UnitActions {

/// Points at the unit from the border of the screen, while its arena is the current one.
class AddMarkForUnit final : public IUnitAction {
public:
    Handle<MarkOnScreenBorderUI> CustomMark;  ///< Optional.
    bool DoNotRemoveMarkAfterDeath = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Undoes AddMarkForUnit.
class RemoveMarkForUnit final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
