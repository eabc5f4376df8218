#pragma once

#include "core/interfaces/IUpdatable.h"
#include "core/pools/PooledMemory.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Unit;
class UnitView;

/// Ticks the tickable parts of a unit's view. Always the last of a unit's configured components.
class TickablesUpdater final : public IUpdatable, public PooledMemory<TickablesUpdater> {
public:
    Handle<game::Unit> Unit;

    explicit TickablesUpdater(Handle<game::Unit> unit) : Unit(unit) {}

    void Update(float time) override;
};

/// The same for a view that belongs to no unit, for as long as it exists.
class TickablesViewUpdater final : public IUpdatable {
public:
    Handle<UnitView> View;

    explicit TickablesViewUpdater(Handle<UnitView> view) : View(view) {}

    void Update(float time) override;
};

}
