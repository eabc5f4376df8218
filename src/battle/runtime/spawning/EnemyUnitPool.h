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

    /// The unit that came back longest ago, made ready for a new use; or else one built ahead; or else a new one.
    UnitPoolData Take(EnemyConfig& config);
    /// Builds units ahead of their use until it has count of them in all.
    void Prepare(EnemyConfig& config, int count);

private:
    UnitPoolData& Instantiate(EnemyConfig& config);

    std::vector<UnitPoolData> _entries;
    RingQueue<size_t> _idle;   ///< Come back from a use.
    RingQueue<size_t> _ready;  ///< Built ahead and never used: handed out as built, once none has come back.
};

}
