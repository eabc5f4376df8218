#include "battle/units/UnitConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace game {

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
    if (const Ref<IUnitAction> action = GetOnDeathAction(context)) {
        unit->Health->OnDeath.Add([action, dead = Handle<Unit>(unit)] {
            EvaluationContext::SetCurrent(dead->Context);
            action->Apply(*dead, {dead});
        });
    }
    return unit;
}

}
