/*
 * Holds the steps that explosions share: finding the range, showing the visual, pushing units and
 * applying the hero's extra actions. The steps themselves check little: GetRange relies on a
 * RangeGetter being there when UseRangeGetter is set, which CheckSettings verifies, and the
 * visual's methods need an ExplosionFx.
 */
#include "battle/behaviours/vocabulary/ExplosionSettings.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/AddedVelocity.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/components/lifetime/Lifetimes.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ExplosionSettings) {
    FIELD(Root);
    FIELD(UseRangeGetter);
    FIELD(Range);
    FIELD(RangeGetter).Optional();
    FIELD(ExplosionFx).Optional();
    FIELD(UnitAction).Optional();
    FIELD(UnitLayerMask);
    FIELD(StatisticsName);
}

bool ExplosionSettings::CheckExplosionFx() const {
    return ExplosionFx && !ExplosionFx->GetComponent<DestroyInPlayMode>();
}

// A getter such as RandomValue draws anew at each call, so one explosion should read its range
// once and reuse the result.
float ExplosionSettings::GetRange() const {
    return UseRangeGetter ? RangeGetter->Get() : Range;
}

void ExplosionSettings::InstantiateFx(Vector2 position, float range) const {
    ScaleFx(Battle::Instantiate(ExplosionFx, position)->GetTransform(), range);
}

// Sets the scale instead of multiplying the current one: a template scale of 2 and a range of 3
// give 6 at every use.
void ExplosionSettings::ScaleFx(Transform& fx, float range) const {
    fx.SetLocalScale(ExplosionFx->GetTransform().LocalScale() * range);
}

// Distance does not weaken the push: a unit at (3, 4) from the centre, with a force of 10, gets
// the velocity (6, 8).
Vector2 ExplosionSettings::KnockBack(Unit& unit, Vector2 centre, float force) {
    const Vector2 velocity = (unit.Transform->Position - centre).Normalized() * force;
    unit.Move->AddVelocity(AddedVelocityType::Knockback, velocity, Battle::Config->Stats.KnockbackTime);
    return velocity;
}

void ExplosionSettings::ApplyHeroExplosionActions(Unit& unit) {
    // The hero's own actions are not applied to the hero.
    if (Battle::Active->Hero != &unit) {
        Battle::Active->Hero->ApplyExplosionActions(unit);
    }
}

void ExplosionSettings::CheckSettings(bool isFxPooled) const {
    if (UseRangeGetter && !RangeGetter) {
        Throw("UseRangeGetter needs a RangeGetter");
    }
    if (!isFxPooled && CheckExplosionFx()) {
        Throw("ExplosionFx needs a DestroyInPlayMode component");
    }
}

}
