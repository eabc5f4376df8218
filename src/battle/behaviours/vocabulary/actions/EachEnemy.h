#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class Unit;

namespace UnitActions {

/// Applies an action to every living enemy, and to those created later if asked. Only the context's owner is passed on.
class EachEnemy final : public IUnitAction {
public:
    class Worker;

    Ref<IUnitAction> Action;
    bool ExcludeSelf = true;
    bool RepeatForNewUnits = false;  ///< Until an EachEnemyAbort, or another EachEnemy, with the same Id.
    std::string Id;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Stops the EachEnemy of that id from reaching new units.
class EachEnemyAbort final : public IUnitAction {
public:
    std::string Id;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
