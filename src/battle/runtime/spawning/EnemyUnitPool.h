#pragma once

#include "core/containers/RingQueue.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class CircleCollider;
}

namespace game {

class EnemyConfig;
class Unit;
class UnitActionTrigger;
class UnitView;

/// A pooled enemy, with the parts that only one that hurts by touch has.
struct UnitPoolData {
    Ref<game::Unit> Unit;
    Handle<game::UnitActionTrigger> UnitActionTrigger;
    Handle<CircleCollider> Trigger;
};

/// Owns the units of one kind of enemy that share a look, in use or idle, for one battle.
class EnemyUnitPool final : public virtual Object {
public:
    const Handle<UnitView> View;
    const bool HasDamage;

    EnemyUnitPool(Handle<UnitView> view, bool hasDamage) : View(view), HasDamage(hasDamage) {}

    /// The unit that has been idle longest, made ready for a new use; or else a new one.
    UnitPoolData Take(EnemyConfig& config);

private:
    UnitPoolData Instantiate(EnemyConfig& config);

    std::vector<UnitPoolData> _entries;
    RingQueue<size_t> _idle;
};

}
