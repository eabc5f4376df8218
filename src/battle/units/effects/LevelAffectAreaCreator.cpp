/*
 * Turns an object placed in a level into an area effect when it starts. WhenStarted gets a
 * trigger, copies the described fields into an AreaConfig and makes the resulting AffectArea that
 * trigger's handler. Without an active battle at that moment it does nothing, and it does not try
 * again.
 */
#include "battle/units/effects/LevelAffectAreaCreator.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitsTrigger.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteShape.h"

namespace game {

DESCRIBE(LevelAffectAreaCreator, Component) {
    FIELD(UnitsTrigger).Optional();
    FIELD(AreaActions);
    FIELD(ApplyTo).Optional();
    FIELD(EnterAction).Optional();
    FIELD(ExitAction).Optional();
    FIELD(StayAction).Optional();
    FIELD(StayActionPeriod).Optional();
    FIELD(HasActivityTimer);
    FIELD(ActiveTime);
    FIELD(InactiveTime);
    FIELD(ActivateAnimTime);
    FIELD(ActivateRendererAlpha);
}

void LevelAffectAreaCreator::WhenStarted() {
    if (!Battle::Active) {
        return;
    }
    const Handle<MonoUnitsTrigger> trigger = FindTrigger();
    trigger->SetTriggerHandler(AffectArea::Create({}, GetTransform().Position(), MakeConfig(trigger)));
}

Handle<MonoUnitsTrigger> LevelAffectAreaCreator::FindTrigger() {
    // An assigned trigger wins over one on the same object.
    if (const Handle<MonoUnitsTrigger> trigger = UnitsTrigger ? UnitsTrigger : GetComponent<MonoUnitsTrigger>()) {
        return trigger;
    }
    Log::Error("Force add UnitsTrigger");
    // The namespace is needed because the member UnitsTrigger hides the type of the same name.
    return AddComponent<game::UnitsTrigger>();
}

AffectArea::AreaConfig LevelAffectAreaCreator::MakeConfig(Handle<MonoUnitsTrigger> trigger) const {
    AffectArea::AreaConfig config;
    config.View = GetSceneObject();
    config.Renderer = GetComponent<SpriteShape>();
    config.Trigger = trigger;
    // The scale comes from the trigger's object, which can differ from the view's when the trigger
    // was assigned by hand.
    config.BaseSize = trigger->GetTransform().LocalScale();
    config.Condition = ApplyTo;
    config.EnterAction = EnterAction;
    config.ExitAction = ExitAction;
    config.StayAction = StayAction;
    // Read once, so a getter that gives another value later does not change the interval.
    config.StayActionInterval = StayActionPeriod ? StayActionPeriod->Get() : 0.0f;
    config.AreaActions = AreaActions;
    config.HasActivityTimer = HasActivityTimer;
    config.ActiveTime = ActiveTime;
    config.InactiveTime = InactiveTime;
    config.ActivateAnimTime = ActivateAnimTime;
    config.ActivateRendererAlpha = ActivateRendererAlpha;
    config.StatisticsName = "LandscapeDamage";
    return config;
}

}
