#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class Unit;

namespace UnitSelectors {

/// Picks units of the running battle.
class IUnitSelector : public virtual Object {
public:
    /// A snapshot, so that the caller may create and destroy units while it walks.
    virtual std::vector<Handle<Unit>> GetUnits() = 0;
};

}

}
