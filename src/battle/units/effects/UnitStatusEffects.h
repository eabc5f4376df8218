#pragma once

#include "core/containers/LazySequence.h"
#include "core/pools/PooledMemory.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <functional>
#include <vector>

namespace game {

class StatusEffect;
class StatusEffectConfig;
class StatusEffectEndCondition;
class Unit;

/// The status effects on a unit. It lasts for one use of that unit.
class UnitStatusEffects final : public virtual Object, public PooledMemory<UnitStatusEffects> {
public:
    using Filter = std::function<bool(StatusEffect&)>;

    Handle<game::Unit> Unit;
    bool LockAddEffects = false;
    Event<StatusEffect&> OnAddStatusEffect;
    Event<StatusEffect&> OnRemoveStatusEffect;     ///< After its remove action.
    std::vector<Ref<StatusEffect>> StatusEffects;  ///< In the order of adding.
    std::vector<Ref<StatusEffect>> RemovedStatusEffects;

    explicit UnitStatusEffects(game::Unit& unit);

    bool CanAddEffect(StatusEffectConfig& config) const;
    /// The effect that now stands for the configuration; none when it was refused.
    Ref<StatusEffect> AddEffect(Handle<game::Unit> owner, StatusEffectConfig& config,
                                Ref<StatusEffectEndCondition> endCondition);
    /// Whether it went: a permanent one stays, and so does one that has stacks left.
    bool RemoveEffect(StatusEffect& effect);
    bool RemoveEffect(const StatusEffectConfig& config);
    Ref<StatusEffect> FindEffect(const StatusEffectConfig& config) const;
    bool HasEffect(const StatusEffectConfig& config) const;
    /// An empty filter passes all.
    LazySequence<Ref<StatusEffect>> GetEffects(Filter filter = {}, bool includeRemoved = false) const;

    void Update(float time);
    /// Applies the death actions, which may revive the unit.
    void OnDeath();
    void ReturnToPool();

private:
    /// Follows the configuration's stack rule. Gives the effect that took the addition, if one did.
    Ref<StatusEffect> Stack(const StatusEffectConfig& config, Ref<StatusEffectEndCondition>& endCondition);

    std::vector<Ref<StatusEffect>> _statusEffectForeachPoolForUpdate;
};

}
