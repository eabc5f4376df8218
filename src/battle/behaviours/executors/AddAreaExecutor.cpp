/*
 * Turns the executor's settings into a running AffectArea. The settings become a config, then the
 * view is placed, and after it the trigger, which may have to be looked up inside that view. The
 * area is created from the finished config, and the trigger gets its handler last, only if the
 * area has not ended. Triggers that belong to a shape can come from a pool of copies of hidden
 * templates.
 */
#include "battle/behaviours/executors/AddAreaExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/PooledObjects.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "core/pools/SceneObjectPool.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Error.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

/// Where an area's trigger lies in the physics world, and whom it notices.
struct TriggerLayers {
    int Layer = 0;
    LayerMask Noticed;
};

TriggerLayers LayersFor(AreaLayerType type) {
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    switch (type) {
    case AreaLayerType::All:
        return {layers.Environment, layers.EnemyMask() | layers.HeroMask()};
    case AreaLayerType::Enemy:
        return {layers.EnemyTrigger, layers.EnemyMask()};
    case AreaLayerType::Ally:
        return {layers.HeroTrigger, layers.HeroMask()};
    }
    Throw("An area has an unknown ApplyToLayer");
}

void ApplyLayers(MonoUnitsTrigger& trigger, const TriggerLayers& layers) {
    trigger.GetSceneObject().SetLayer(layers.Layer);
    // Colliders may sit on children, inactive ones included, and each needs the mask. It is set
    // for every new area, so a recycled trigger does not depend on what it noticed before.
    for (const Handle<Collider> collider : trigger.GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->SetCallbackLayers(layers.Noticed);
    }
}

}

ON_RESET {
    Executors::AddAreaExecutor::TriggerPool::Clear();
    Executors::AddAreaExecutor::GrowTweenBuffer.clear();
}

DESCRIBE(Executors::AddAreaExecutor, ExecutorBase) {
    FIELD(View).Optional();
    FIELD(FromPool);
    FIELD(Time).Optional();
    FIELD(AreaActions);
    FIELD(ApplyTo).Optional();
    FIELD(EnterAction).Optional();
    FIELD(ExitAction).Optional();
    FIELD(StayAction).Optional();
    FIELD(StayActionPeriod).Optional();
    FIELD(ApplyToLayer);
    FIELD(SizeModifier).Optional();
    FIELD(UseCircleManualScan);
    FIELD(ScanTickInterval);
    FIELD(Shape);
}

namespace Executors {

Routine AddAreaExecutor::Activate(Ref<IExecutorContext> context) {
    // The value getters used below take no arguments, so the context has to be current before the
    // first of them is read.
    EvaluationContext::SetCurrent(context->Context());
    CreateAffectArea(*context);
    co_return;
}

void AddAreaExecutor::CheckContent() const {
    // Only a shape without its own trigger depends on the view. The call is made for its
    // exception, and its result is dropped.
    if (Shape && !Shape->HasOwnTrigger()) {
        TriggerOfViewTemplate();
    }
}

void AddAreaExecutor::CreateAffectArea(const IExecutorContext& context) const {
    const TriggerLayers layers = LayersFor(ApplyToLayer);
    AffectArea::AreaConfig config = MakeConfig(context);
    PlaceView(config, context.Position());
    PlaceTrigger(config, context.Position());
    // Kept apart because the config is moved into the area below, while the trigger is still
    // needed after that.
    const Handle<MonoUnitsTrigger> trigger = config.Trigger;
    ApplyLayers(*trigger, layers);
    const Ref<AffectArea> area = AffectArea::Create(context.Owner(), Vector3(context.Position()), std::move(config));
    // Its create action may have ended it already, and given the trigger back.
    if (!area->IsAffectEnds) {
        trigger->SetTriggerHandler(area);
        HookGrowTweenIfAny(*area);
    }
}

AffectArea::AreaConfig AddAreaExecutor::MakeConfig(const IExecutorContext& context) const {
    AffectArea::AreaConfig config;
    config.RemainTime = Time ? Time->Get() : 0.0f;
    // Set even without a Time, so such an area has a life of 0 and not an endless one.
    config.HasRemainTime = true;
    config.Condition = ApplyTo;
    config.EnterAction = EnterAction;
    config.ExitAction = ExitAction;
    config.StayAction = StayAction;
    config.StayActionInterval = StayActionPeriod ? StayActionPeriod->Get() : 0.0f;
    config.AreaActions = AreaActions;
    config.HasOwnTrigger = Shape->HasOwnTrigger();
    // For a trigger inside the view, the size comes from the template and not from the instance. A
    // recycled instance may still carry the scale of an earlier area, and sizes would then
    // multiply from use to use.
    config.BaseSize = config.HasOwnTrigger ? Shape->GetBaseSize() : TriggerOfViewTemplate().GetTransform().LocalScale();
    config.SizeModifier = SizeModifier;
    config.Context = context.Context();
    config.WeaponConfig = context.WeaponConfig();
    config.StatisticsName = context.StatisticsName();
    config.UseCircleManualScan = UseCircleManualScan;
    // 0 and negative intervals fall back to the default of 3.
    config.ScanTickInterval = ScanTickInterval < 1 ? DefaultScanTickInterval : ScanTickInterval;
    config.TargetLayer = ApplyToLayer;
    return config;
}

void AddAreaExecutor::PlaceView(AffectArea::AreaConfig& config, Vector2 position) const {
    if (View && FromPool) {
        TakeViewFromPool(config, position);
    }
    // This serves areas that do not use the pool, and also those for which the pool had nothing.
    // ViewPooledInstance then stays empty, which tells the two kinds of view apart.
    if (View && !config.View) {
        config.View = Battle::Instantiate(View, position);
    }
}

void AddAreaExecutor::TakeViewFromPool(AffectArea::AreaConfig& config, Vector2 position) const {
    if (const Handle<Component> instance = PooledObjects::Take(*View, position)) {
        config.ViewPooledInstance = instance;
        config.View = instance->GetSceneObject();
    }
}

void AddAreaExecutor::PlaceTrigger(AffectArea::AreaConfig& config, Vector2 position) const {
    const float sizeFactor = SizeModifier ? SizeModifier->Get() : 1.0f;
    if (!config.HasOwnTrigger) {
        config.Trigger = config.View->GetComponentInChildren<MonoUnitsTrigger>(Inactive::Include);
        // The scale is written outright, not multiplied onto the current one. A base size of 2
        // with a factor of 1.5 gives 3, whatever the instance had before.
        config.Trigger->GetTransform().SetLocalScale(config.BaseSize * sizeFactor);
        return;
    }
    // The trigger is pooled only together with a view: with FromPool set but no View, a new
    // trigger is made. The flag is stored in the config along with the trigger it describes.
    config.TriggerPooled = View && FromPool;
    config.Trigger = config.TriggerPooled ? TriggerPool::TryGetFromPool(*Shape) : Shape->CreateTriggerInstance();
    Shape->InitTrigger(*config.Trigger, position, sizeFactor);
}

// Returns the trigger of the template itself, not of a copy, so callers should only read from it.
MonoUnitsTrigger& AddAreaExecutor::TriggerOfViewTemplate() const {
    const auto trigger = View ? View->GetComponentInChildren<MonoUnitsTrigger>(Inactive::Include) : nullptr;
    if (!trigger) {
        Throw("An area with the shape FromView needs a View that carries a units trigger");
    }
    return *trigger;
}

void AddAreaExecutor::HookGrowTweenIfAny(AffectArea& area) {
    // InitTrigger has already started the growth by now, so its tweens can be found on the
    // trigger. A shape that does not grow may leave the buffer empty, and nothing is hooked.
    Tweens::Collect(area.Config.Trigger->GetTransform(), GrowTweenBuffer);
    for (const Ref<Tween>& tween : GrowTweenBuffer) {
        // The tween gets a handle and tests it on each update, since the area can end or vanish
        // while the tween is still running.
        tween->OnUpdate([growing = Handle(area)] {
            if (growing && !growing->IsAffectEnds) {
                growing->SyncViewScale();
            }
        });
    }
    GrowTweenBuffer.clear();
}

Handle<MonoUnitsTrigger> AddAreaExecutor::TriggerPool::TryGetFromPool(IShape& shape) {
    if (!shape.HasOwnTrigger()) {
        return {};
    }
    Handle<MonoUnitsTrigger> original = _templates[shape];
    if (!original) {
        // The lookup above has added an empty entry for a new shape. This drops it, along with
        // entries whose trigger no longer exists, and the shape gets its entry back below.
        std::erase_if(_templates, [](const auto& entry) { return !entry.second; });
        original = shape.CreateTriggerInstance();
        original->SetActive(false);
        _templates[shape] = original;
    }
    const Handle<MonoUnitsTrigger> trigger = Battle::Active->Pool->Get(original);
    // InitTrigger sets position and scale but not rotation, so a recycled copy is given the
    // template's here. It is then switched on, because the template it was copied from is
    // inactive.
    trigger->GetTransform().SetLocalRotation(original->GetTransform().LocalRotation());
    trigger->SetActive(true);
    return trigger;
}

void AddAreaExecutor::TriggerPool::Clear() {
    _templates.clear();
}

}

}
