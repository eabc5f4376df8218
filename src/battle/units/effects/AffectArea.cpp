/*
 * Runs zones that apply actions to the units entering, staying in and leaving them. Trigger
 * callbacks and the manual scan only queue units; Update then applies entries before exits, works
 * out the size, counts down the lifetime and, while the zone is on, runs the stay, periodic and
 * repeated actions. Create needs an active battle to register the area with. An area ends through
 * StopAffectArea, which raises IsAffectEnds before anything else, so that nested stops and later
 * updates return early.
 */
#include "battle/units/effects/AffectArea.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/effects/AffectAreaManualScan.h"
#include "battle/units/effects/AffectAreaSizeBonus.h"
#include "core/pools/SceneObjectPool.h"
#include "core/values/IValueGetter.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"

namespace game {

namespace {

/// Whether there is a pool, and it took the item.
bool ReturnToBattlePool(Handle<SceneItem> item) {
    return Battle::Active && Battle::Active->Pool && Battle::Active->Pool->Return(item);
}

// Skips whichever of the two is missing, as either may be once the area has released it.
template <class Visit>
void ForTriggerAndView(const AffectArea::AreaConfig& config, Visit visit) {
    if (config.Trigger) {
        visit(config.Trigger->GetTransform());
    }
    if (config.View) {
        visit(config.View->GetTransform());
    }
}

}

DESCRIBE_ENUM(AreaLayerType, All, Enemy, Ally);

DESCRIBE(AffectArea::AreaActions) {
    FIELD(CreateAction).Optional();
    FIELD(EnterUnitAction).Optional();
    FIELD(ExitUnitAction).Optional();
    FIELD(PeriodicAction).Optional();
    FIELD(OverridePeriodicActionInterval).Optional();
    FIELD(StayAction).Optional();
    FIELD(DestroyAction).Optional();
    FIELD(ActivateAction).Optional();
    FIELD(DeactivateAction).Optional();
}

Ref<AffectArea> AffectArea::Create(Handle<Unit> owner, Vector3 position, AreaConfig config) {
    const Ref<AffectArea> area = New<AffectArea>();
    area->Owner = owner;
    if (owner) {
        area->_ownerUse = UnitUse(*owner);
    }
    area->Position = position;
    area->Context = config.Context;
    // Filled before config is moved from below, after which its weapon and statistics name can no
    // longer be relied on.
    area->_actionContext = {owner, config.WeaponConfig, config.StatisticsName};
    area->Config = std::move(config);
    EvaluationContext::SetCurrent(area->Context);

    if (area->Config.UseCircleManualScan && area->Config.Trigger) {
        if (const Handle<CircleCollider> circle = area->Config.Trigger->GetComponent<CircleCollider>()) {
            area->_manualScan = New<ManualScanContext>(*area, *circle);
        }
    }
    Battle::Active->Register(*area);
    area->ApplySizeModifier();
    area->SyncViewPosition();
    // ApplySizeModifier returns early when there is neither a modifier nor a bonus, so the view
    // still has to take over the trigger's scale here.
    area->SyncViewScale();
    area->Run(area->Config.AreaActions.CreateAction);
    return area;
}

void AffectArea::Update(float time) {
    EvaluationContext::SetCurrent(Context);
    if (IsAffectEnds) {
        return;
    }
    ForgetOwnerOfPastLife();
    UpdateUnits();
    UpdateSize(time);
    // With 0.5 seconds left and steps of 0.2, the area ends in the third update, at -0.1.
    if (Config.HasRemainTime) {
        Config.RemainTime -= time;
        if (Config.RemainTime <= 0.0f) {
            StopAffectArea();
        }
    }
    // A unit's action or the countdown may have ended the area in the steps above; its timers and
    // actions must then stay still.
    if (!IsAffectEnds && UpdateActivity(time)) {
        UpdateTicks(time);
        UpdateRepeatActions(time);
    }
}

void AffectArea::TriggerEnter(Unit& unit) {
    // While the manual scan is active it fills the same queues, so callbacks are ignored. The
    // condition is asked here, when the unit is queued, and not again when the entry is applied.
    if (!IsAffectEnds && !IsManualScanActive() && CanApply(unit)) {
        _toAdd.emplace_back(unit);
    }
}

// The condition is not asked, because a unit that has stopped meeting it must still be able to
// leave. ApplyExits ignores units that are not inside.
void AffectArea::TriggerExit(Unit* unit) {
    if (!IsAffectEnds && !IsManualScanActive() && unit) {
        _toRemove.emplace_back(*unit);
    }
}

bool AffectArea::CanApply(Unit& unit) const {
    return !Config.Condition || Config.Condition->IsMet(unit);
}

bool AffectArea::IsInside(const Unit& unit) const {
    // A use whose unit has gone back to its pool yields null, so it does not match the unit's next
    // life.
    return std::ranges::find(UnitsInArea, &unit, &UnitUse::Get) != UnitsInArea.end();
}

bool AffectArea::IsManualScanActive() const {
    return _manualScan && _manualScan->IsActive();
}

void AffectArea::SetPosition(Vector3 position) {
    if (!position.IsNear(Position)) {
        Position = position;
        SyncViewPosition();
    }
}

void AffectArea::SyncViewPosition() {
    ForTriggerAndView(Config, [this](Transform& transform) { transform.SetPosition(Position); });
}

void AffectArea::SetRotation(float degrees) {
    ForTriggerAndView(Config, [=](Transform& transform) { transform.SetLocalEulerAngles({0.0f, 0.0f, degrees}); });
}

void AffectArea::SyncViewScale() {
    if (Config.View && Config.Trigger) {
        Config.View->GetTransform().SetLocalScale(Config.Trigger->GetTransform().LocalScale());
    }
}

void AffectArea::ApplySizeModifier() {
    if (!Config.Trigger || (!Config.SizeModifier && _sizeBonuses.empty())) {
        return;
    }
    // Bonuses are added to the modifier's factor, not multiplied with it: a modifier of 1.5 with
    // bonuses of 0.5 and 0.25 gives 2.25 times BaseSize.
    float factor = Config.SizeModifier ? Config.SizeModifier->Get() : 1.0f;
    for (const Ref<SizeBonus>& bonus : _sizeBonuses) {
        factor += bonus->GetBonus();
    }
    const Vector3 scale = Config.BaseSize * factor;
    if (Transform& trigger = Config.Trigger->GetTransform(); trigger.LocalScale() != scale) {
        trigger.SetLocalScale(scale);
    }
    SyncViewScale();
}

void AffectArea::SetActive(bool active) {
    IsActive = active;
    // Any overshoot is dropped: with an ActiveTime of 2 and steps of 0.75, the switch comes at
    // 2.25 and the next phase still starts at 0.
    ActivityTimer = 0.0f;
    // With a renderer the view stays shown at alpha 0, so that UpdateActivity can fade it in
    // before the off phase ends.
    if (Config.Renderer) {
        SetRendererAlpha(active ? 1.0f : 0.0f);
    } else if (Config.View) {
        Config.View->SetActive(active);
    }
    if (Config.Trigger) {
        Config.Trigger->SetEnabled(active);
    }
    Run(active ? Config.AreaActions.ActivateAction : Config.AreaActions.DeactivateAction);
}

float AffectArea::GetPeriodicActionInterval() const {
    const Ref<IValueGetter>& interval = Config.AreaActions.OverridePeriodicActionInterval;
    return interval ? interval->Get() : Config.StayActionInterval;
}

void AffectArea::AddRepeatAction(Ref<IAffectAreaAction> action, float time) {
    // TimeBeforeAction starts at 0, so the first run comes with the next pass of
    // UpdateRepeatActions and not after a full period.
    _repeatActions.push_back({.Action = std::move(action), .Time = time});
}

void AffectArea::AddSizeBonus(Ref<SizeBonusConfig> config) {
    // A matching bonus is restarted in place, so that ApplySizeModifier counts it once. A null
    // config matches nothing and gets a new entry.
    const auto isReplaced = [&](const Ref<SizeBonus>& bonus) { return config && config->Id == bonus->Id(); };
    const auto running = std::ranges::find_if(_sizeBonuses, isReplaced);
    const Ref<SizeBonus> bonus = running != _sizeBonuses.end() ? *running : _sizeBonuses.emplace_back(New<SizeBonus>());
    bonus->Restart(std::move(config));
}

void AffectArea::StopAffectArea() {
    if (IsAffectEnds) {
        return;
    }
    // Set first, so that an exit or destroy action that stops the area again returns at once and
    // AffectEnds is raised only once.
    IsAffectEnds = true;
    RunOnUnitsInside(Config.ExitAction);
    ReleaseView();
    // Switches the collider back on, which has to happen before the trigger goes to the pool,
    // where another area may take it.
    if (_manualScan) {
        _manualScan->Dispose();
    }
    ReleaseTrigger();
    UnitsInArea.clear();
    // The destroy action finds no units, no view and, if the area owned it, no trigger; the
    // placement methods skip the missing parts.
    Run(Config.AreaActions.DestroyAction);
    AffectEnds();
}

void AffectArea::Run(const Ref<IAffectAreaAction>& action) {
    if (action) {
        action->Apply(*this);
    }
}

// A pooled owner comes back as another unit, which must neither lead this area nor be credited with what it does.
void AffectArea::ForgetOwnerOfPastLife() {
    if (Owner && !_ownerUse.Get()) {
        Owner = {};
        _actionContext.Owner = {};
    }
}

void AffectArea::RunOnUnitsInside(const Ref<IUnitAction>& action) const {
    // The size is read anew each time because an action may change the list. If it ends the area,
    // StopAffectArea empties the list and the loop stops.
    for (size_t i = 0; action && i < UnitsInArea.size(); ++i) {
        if (Unit* unit = UnitsInArea[i].Get()) {
            action->Apply(*unit, _actionContext);
        }
    }
}

void AffectArea::UpdateUnits() {
    const auto scope = Prof::Start(ProfMarkersArea::AffectAreaManualScan);
    // The scan comes first so that what it queues is applied in this same update. Entries go
    // before exits, so a unit that came and went between two updates gets both actions in that
    // order.
    if (_manualScan) {
        _manualScan->ScanIfNeeded();
    }
    scope.Section(ProfMarkersArea::AffectAreaEnter);
    ApplyEntries();
    scope.Section(ProfMarkersArea::AffectAreaExit);
    ApplyExits();
    // Units still listed here that are dead or back in their pool are dropped without an exit
    // action.
    std::erase_if(UnitsInArea, [](const UnitUse& use) { return !use.Get() || use.Get()->Health->IsDead; });
}

void AffectArea::ApplyEntries() {
    // By index, here and below: an action may queue further units.
    for (size_t i = 0; i < _toAdd.size() && !IsAffectEnds; ++i) {
        // The queue may hold a unit twice, or one that is already inside. It is listed before its
        // actions run, so they find it in UnitsInArea.
        if (Unit* unit = _toAdd[i].Get(); unit && !IsInside(*unit)) {
            UnitsInArea.emplace_back(*unit);
            ReportCrossing(*unit, Config.EnterAction, Config.AreaActions.EnterUnitAction);
        }
    }
    _toAdd.clear();
}

void AffectArea::ApplyExits() {
    for (size_t i = 0; i < _toRemove.size(); ++i) {
        Unit* unit = _toRemove[i].Get();
        // Only a unit that was really listed reports an exit, which silences duplicates and units
        // that the condition had refused.
        if (unit && std::erase_if(UnitsInArea, [unit](const UnitUse& use) { return use.Get() == unit; }) > 0) {
            ReportCrossing(*unit, Config.ExitAction, Config.AreaActions.ExitUnitAction);
        }
    }
    _toRemove.clear();
}

void AffectArea::ReportCrossing(Unit& unit, const Ref<IUnitAction>& unitAction,
                                const Ref<IAffectAreaAction>& areaAction) {
    EvaluationContext::SetCurrent(Context);
    if (unitAction) {
        unitAction->Apply(unit, _actionContext);
    }
    // Set again because the unit's action may have changed the current context, as Create does
    // when it makes another area.
    EvaluationContext::SetCurrent(Context);
    Run(areaAction);
}

void AffectArea::UpdateSize(float time) {
    const auto scope = Prof::Start(ProfMarkersArea::AffectAreaSizeBonuses);
    for (const Ref<SizeBonus>& bonus : _sizeBonuses) {
        bonus->Update(time);
    }
    scope.Section(ProfMarkersArea::AffectAreaApplySizeModifier);
    ApplySizeModifier();
    scope.Section(ProfMarkersArea::AffectAreaRemoveAll);
    // Removed only after the size is applied, so that a bonus's last value still reaches the
    // trigger. Removed earlier, the last bonus of an area without a SizeModifier would leave the
    // previous update's scale in place.
    std::erase_if(_sizeBonuses, [](const Ref<SizeBonus>& bonus) { return bonus->IsFinished(); });
}

bool AffectArea::UpdateActivity(float time) {
    const auto scope = Prof::Start(ProfMarkersArea::AffectAreaHasActivityTimer);
    // Without a timer the area counts as on, whatever IsActive holds. With one, IsActive starts
    // out false, so the area begins in its off phase unless SetActive is called.
    if (!Config.HasActivityTimer) {
        return true;
    }
    ActivityTimer += time;
    if (ActivityTimer >= (IsActive ? Config.ActiveTime : Config.InactiveTime)) {
        SetActive(!IsActive);
    }
    if (!IsActive && Config.ActivateAnimTime > 0.0f) {
        // With an InactiveTime of 3 and an ActivateAnimTime of 1, the curve is read at 0 until the
        // timer passes 2, and at 0.5 when it stands at 2.5. A fade longer than the phase starts at
        // once.
        const float fadeStart = std::max(Config.InactiveTime - Config.ActivateAnimTime, 0.0f);
        SetRendererAlpha(Config.ActivateRendererAlpha.Evaluate(std::max(ActivityTimer - fadeStart, 0.0f)));
    }
    return IsActive;
}

void AffectArea::UpdateTicks(float time) {
    const auto scope = Prof::Start(ProfMarkersArea::AffectAreaStayAction);
    if (TimeBeforeStayAction <= 0.0f) {
        RunOnUnitsInside(Config.StayAction);
        Run(Config.AreaActions.StayAction);
        // Added rather than assigned, to carry the overshoot over: with an interval of 1 and steps
        // of 0.75, the action runs in updates 1, 3, 4 and 5. It runs at most once per update,
        // however long the step. Both timers stand still while the area is off.
        TimeBeforeStayAction += Config.StayActionInterval;
    }
    scope.Section(ProfMarkersArea::AffectAreaPeriodic);
    if (TimeBeforePeriodicAction <= 0.0f) {
        Run(Config.AreaActions.PeriodicAction);
        TimeBeforePeriodicAction += GetPeriodicActionInterval();
    }
    TimeBeforePeriodicAction -= time;
    TimeBeforeStayAction -= time;
}

void AffectArea::UpdateRepeatActions(float time) {
    const auto scope = Prof::Start(ProfMarkersArea::RepeatActions);
    // One that is added meanwhile first runs in the next update.
    const size_t count = _repeatActions.size();
    for (size_t i = 0; i < count; ++i) {
        _repeatActions[i].TimeBeforeAction -= time;
        if (_repeatActions[i].TimeBeforeAction <= 0.0f) {
            // Takes its own reference, because the action may add repeat actions, and a growing
            // vector would invalidate a reference into it.
            Run(Ref(_repeatActions[i].Action));
            _repeatActions[i].TimeBeforeAction += _repeatActions[i].Time;
        }
    }
}

void AffectArea::SetRendererAlpha(float alpha) {
    if (const auto shape = Cast<SpriteShape>(Config.Renderer)) {
        shape->Color.A = alpha;
    } else if (const auto sprite = Cast<SpriteRenderer>(Config.Renderer)) {
        sprite->Color.A = alpha;
    }
}

// Both forget what they release: the pool may hand it to another area before this one's last actions run.

void AffectArea::ReleaseView() {
    const Handle<SceneObject> view = std::exchange(Config.View, nullptr);
    Config.Renderer = {};
    // The view is destroyed if it has no pooled instance or if the pool does not take it.
    if (view && !(Config.ViewPooledInstance && ReturnToBattlePool(Config.ViewPooledInstance))) {
        Destroy(view);
    }
}

void AffectArea::ReleaseTrigger() {
    // A trigger that the area does not own stays in Config and in the scene.
    if (!Config.HasOwnTrigger || !Config.Trigger) {
        return;
    }
    const Handle<MonoUnitsTrigger> trigger = std::exchange(Config.Trigger, nullptr);
    if (Config.TriggerPooled) {
        trigger->ReturnToPool();
    }
    if (!(Config.TriggerPooled && ReturnToBattlePool(trigger))) {
        Destroy(trigger->GetSceneObject());
    }
}

}
