#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class EvaluationContext;
class IUnitAction;
class IUnitFx;
class StatusEffectConfig;
class Unit;

/// Decides how long one status effect lasts.
class StatusEffectEndCondition : public virtual Object {
public:
    /// False once the effect is over.
    virtual bool Update(float time) = 0;
    /// A permanent effect cannot be removed at all.
    virtual bool IsPermanent() const { return false; }
};

/// One status effect running on one unit.
class StatusEffect final : public virtual Object {
public:
    Handle<game::Unit> Owner;  ///< Who added it. May be none.
    Handle<game::Unit> Unit;   ///< Who carries it.
    Ref<StatusEffectConfig> Config;
    Ref<StatusEffectEndCondition> EndCondition;  ///< None: it never ends by itself.
    float PeriodicTime = 0.0f;
    float PeriodicElapsedTime = 0.0f;
    int StackCount = 1;
    Ref<EvaluationContext> Context;  ///< The one that was current when it was created.
    std::vector<Ref<IUnitFx>> FXs;

    /// Applies the add action and shows the visuals.
    static Ref<StatusEffect> Create(Handle<game::Unit> owner, StatusEffectConfig& config, game::Unit& unit,
                                    Ref<StatusEffectEndCondition> endCondition);

    bool IsPermanent() const { return EndCondition && EndCondition->IsPermanent(); }
    void Update(float time);
    bool IsRestrict(StatusEffectConfig& config, game::Unit& unit) const;
    /// Removes its visuals.
    void OnRemoveCompleted();
    /// Applies one of its configuration's actions, which may be none, to the carrier on behalf of the owner.
    void Apply(const Ref<IUnitAction>& action) const;
};

}
