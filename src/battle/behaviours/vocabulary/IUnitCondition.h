#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Unit;

/// A test of a unit.
class IUnitCondition : public virtual Object {
public:
    virtual bool IsMet(Unit& unit) = 0;
};

}
