#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class StatusEffect;
class Unit;

/// The visual of one status effect on one unit.
class IUnitFx : public virtual Object {
public:
    virtual Handle<game::StatusEffect> StatusEffect() const = 0;
    virtual void Remove() = 0;
};

/// Makes the visual of a status effect.
class IUnitFxCreator : public virtual Object {
public:
    /// May give none.
    virtual Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) = 0;
};

}
