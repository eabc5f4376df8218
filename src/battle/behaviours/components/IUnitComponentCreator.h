#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class IUpdatable;
class Unit;

/// An entry of a unit configuration that makes one component for each unit. A component is an IUpdatable, and may
/// also be an IInitializable, an IDisposable or an INamedComponent. It points back to its unit with a Handle.
class IUnitComponentCreator : public virtual Object {
public:
    /// None from a creator that only adjusts the unit once.
    virtual Ref<IUpdatable> Create(Unit& unit) = 0;
    /// `&TypeOf<Made>()`, by which the component can be removed again; null when it makes none.
    virtual const TypeInfo* GetComponentType() const { return nullptr; }
};

/// A unit component that can be looked up by name.
class INamedComponent : public virtual Object {
public:
    virtual std::string_view GetName() const = 0;
};

}
