/*
 * Shortens, ends, switches and paces an area, for the most part by writing its timing fields.
 * Ending means setting the remaining time to zero and leaving the rest to the area's own update.
 * Waiting for a lost status effect takes a watch object, which listens to the hero's effects until
 * it sees a match or the area ends.
 */
#include "battle/units/effects/AffectAreaTimeActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// Ends an area when a status effect is removed. The area's end event owns it.
class EffectWatch final : public virtual Object {
public:
    EffectWatch(AffectArea& area, UnitStatusEffects& effects, Ref<StatusEffectConfig> effect)
        : _area(area), _effects(effects), _effect(std::move(effect)) {}

    // Called for the hero's other effects too, so it compares the configuration that the removed
    // effect was made from.
    void OnRemoved(StatusEffect& removed) {
        if (removed.Config == _effect && _area) {
            _area->Config.RemainTime = 0.0f;
            Stop();
        }
    }

    void Stop() {
        // The hero's effects may be gone before the area is.
        if (_effects) {
            _effects->OnRemoveStatusEffect.RemoveAll(this);
        }
    }

private:
    Handle<AffectArea> _area;
    Handle<UnitStatusEffects> _effects;
    Ref<StatusEffectConfig> _effect;
};

}

DESCRIBE(AffectAreaActions::ReduceLifeTime, IAffectAreaAction) {
    FIELD(Value);
}

DESCRIBE(AffectAreaActions::Destroy, IAffectAreaAction) {}

DESCRIBE(AffectAreaActions::DestroyWhenRemoveEffectFromHero, IAffectAreaAction) {
    FIELD(Effect);
}

DESCRIBE(AffectAreaActions::ResetTimeBeforeStayAction, IAffectAreaAction) {}

DESCRIBE(AffectAreaActions::RepeatActionEveryTime, IAffectAreaAction) {
    FIELD(Action).Optional();
    FIELD(Time).Optional();
}

DESCRIBE(AffectAreaActions::SetActive, IAffectAreaAction) {
    FIELD(Active);
}

void AffectAreaActions::ReduceLifeTime::Apply(AffectArea& area) {
    // A negative Value lengthens the life instead.
    area.Config.RemainTime -= Value->Get();
}

void AffectAreaActions::Destroy::Apply(AffectArea& area) {
    area.Config.RemainTime = 0.0f;
}

void AffectAreaActions::DestroyWhenRemoveEffectFromHero::Apply(AffectArea& area) {
    // Without a hero there is nothing to wait for, and the area keeps its ordinary lifetime.
    if (!Battle::Active || !Battle::Active->Hero) {
        return;
    }
    UnitStatusEffects& effects = *Battle::Active->Hero->Effects;
    const auto watch = New<EffectWatch>(area, effects, Effect);
    effects.OnRemoveStatusEffect.Add(watch, &EffectWatch::OnRemoved);
    // Ties the subscription to the area: if the effect outlasts it, Stop takes the watch off the
    // hero's event.
    area.AffectEnds.AddOwned(watch, &EffectWatch::Stop);
}

void AffectAreaActions::ResetTimeBeforeStayAction::Apply(AffectArea& area) {
    area.TimeBeforeStayAction = 0.0f;
}

void AffectAreaActions::RepeatActionEveryTime::Apply(AffectArea& area) {
    if (Action) {
        // Time is evaluated here, when the repeat is registered, and not again by this action.
        area.AddRepeatAction(Action, Evaluate(Time));
    }
}

void AffectAreaActions::SetActive::Apply(AffectArea& area) {
    area.SetActive(Active);
}

}
