#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/ExplosionSettings.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Routine.h"

namespace game {

class EvaluationContext;
class IExecutorContext;
class IFloatValue;
class IValueGetter;
class Unit;

namespace UnitActions {

/// Hurts and pushes all units in a circle but its owner. As a unit action it needs an owner; as an executor it does
/// not.
class Explosion final : public IUnitAction, public IExecutor, public ExplosionSettings {
public:
    game::DamageType DamageType = game::DamageType::None;
    Ref<IValueGetter> Damage;
    bool DamageCheckCrit = true;
    Ref<IValueGetter> Force;

    void Apply(Unit& unit, const UnitActionContext& context) override;
    void Run(Ref<IExecutorContext> context, Callback completion) override;
    Routine Activate(Ref<IExecutorContext> context) override;
    void DoExplosion(Vector2 position, Ref<EvaluationContext> variables, const UnitActionContext& context) const;
    void CheckContent() const;

private:
    void Hit(Unit& unit, Vector2 centre, Vector2 velocity, const UnitActionContext& context) const;
};

/// Applies an action by chance. It always draws from the battle's random source.
class HeroExplosionActions final : public IUnitAction {
public:
    Ref<IUnitAction> FireAction;
    Ref<IFloatValue> Chance;  ///< Optional. Percent; none means never.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
