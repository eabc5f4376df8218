/*
 * Describes the unit kinds to content and ties a death action to each unit made. CreateUnit lets
 * the derived kind build the unit, sets its Config, then hooks a small runner to its health's
 * OnDeath.
 */
#include "battle/units/UnitConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/unit/Unit.h"
#include "core/pools/PooledMemory.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

/// Runs a unit's death action when it dies. Each unit's takes the memory of a finished one.
class DeathActionRun final : public virtual Object, public PooledMemory<DeathActionRun> {
public:
    DeathActionRun(Ref<IUnitAction> action, Unit& unit) : _action(std::move(action)), _dead(unit) {}

    void Run() {
        // Makes the dead unit's context the current one before the action is applied.
        EvaluationContext::SetCurrent(_dead->Context);
        _action->Apply(*_dead, {_dead});
    }

private:
    Ref<IUnitAction> _action;
    // A Handle is enough, since a pooled unit lasts for the whole battle.
    Handle<Unit> _dead;
};

}

DESCRIBE(UnitConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(Name);
    FIELD(SpawnMarkTemplate).Optional();
    FIELD(SpawnMarkTime);
    FIELD(SkipDestroyAtWaveAnd);
    FIELD(DeathFx).Optional();
}

DESCRIBE(UnitConfigWithDeathAction, UnitConfig) {
    FIELD(OnDeathAction).Optional();
}

Ref<Unit> UnitConfigWithDeathAction::CreateUnit(Vector2 position, const Ref<SpawnContext>& context) {
    Ref<Unit> unit = Create(position, context);
    unit->Config = this;
    // Asked at each creation with the spawn context, so a derived kind can choose another action
    // for one spawn. With none, nothing is hooked up.
    if (const Ref<IUnitAction> action = GetOnDeathAction(context)) {
        unit->Health->OnDeath.AddOwned(New<DeathActionRun>(action, *unit), &DeathActionRun::Run);
    }
    return unit;
}

}
