#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class Hero;
class Unit;

/// An action that only makes sense on a hero. On any other unit it logs an error and does nothing.
class HeroAction : public virtual IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) final;
    virtual void Apply(Hero& hero, const UnitActionContext& context) = 0;
};

}
