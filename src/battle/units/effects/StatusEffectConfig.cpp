/*
 * Describes the fields of a status effect's asset for reflection and forwards the question of what
 * it forbids to its restriction.
 */
#include "battle/units/effects/StatusEffectConfig.h"

#include "battle/behaviours/vocabulary/IStatusEffectRestriction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/units/IUnitFx.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(StatusEffectConfig::StackType, None, UseExisted, RemoveExisted, UseExistedAddStack);

DESCRIBE(StatusEffectConfig, Asset) {
    FIELD(AddAction).Optional();
    FIELD(RemoveAction).Optional();
    FIELD(PeriodicAction).Optional();
    FIELD(PeriodicTime).Optional();
    FIELD(DeathAction).Optional();
    FIELD(Restriction).Optional();
    FIELD(ApplyTo).Optional();
    FIELD(Stack);
    FIELD(Fx).Optional();
}

bool StatusEffectConfig::IsRestrict(StatusEffectConfig& other, Unit& unit) const {
    // This is the effect already on the unit and the other is the one to be added. Without a
    // restriction it forbids nothing.
    return Restriction && Restriction->IsRestrict(other, unit);
}

}
