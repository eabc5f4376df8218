#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/MonoUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "core/containers/Container.h"
#include "core/values/IValue.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
class SceneItem;
class SceneObject;
}

namespace game {

class AffectArea;
class EvaluationContext;
class IUnitCondition;
class IValueGetter;
class WeaponConfig;

/// Something done to an area of effect.
class IAffectAreaAction : public virtual Object {
public:
    virtual void Apply(AffectArea& area) = 0;
};

/// Which of the battle's units an area looks at.
enum class AreaLayerType { All, Enemy, Ally };

/// A zone that applies actions to the units that enter it, stay in it and leave it. The battle owns and ticks it.
/// As a Container it holds the state of its area actions.
class AffectArea final : public Container, public MonoUnitsTrigger::IHandler {
public:
    /// What the area does to itself. All are optional.
    struct AreaActions {
        Ref<IAffectAreaAction> CreateAction;
        Ref<IAffectAreaAction> EnterUnitAction;
        Ref<IAffectAreaAction> ExitUnitAction;
        Ref<IAffectAreaAction> PeriodicAction;
        Ref<IValueGetter> OverridePeriodicActionInterval;  ///< By default, StayActionInterval.
        Ref<IAffectAreaAction> StayAction;
        Ref<IAffectAreaAction> DestroyAction;
        Ref<IAffectAreaAction> ActivateAction;
        Ref<IAffectAreaAction> DeactivateAction;
    };

    /// Times are seconds. Only the trigger must be given.
    struct AreaConfig {
        Handle<SceneObject> View;              ///< Moved, scaled and turned with the trigger.
        Handle<SceneItem> ViewPooledInstance;  ///< When set, the view goes back to the battle's pool through it.
        Handle<engine::Renderer> Renderer;     ///< When set, switching off fades it instead of hiding the view.
        float RemainTime = 0.0f;
        bool HasRemainTime = false;
        bool HasActivityTimer = false;  ///< It switches on and off in a cycle.
        float ActiveTime = 0.0f;
        float InactiveTime = 0.0f;
        float ActivateAnimTime = 0.0f;  ///< The fade-in at the end of an off phase.
        Curve ActivateRendererAlpha;    ///< Over the seconds of that fade.
        Ref<IUnitCondition> Condition;  ///< Which units may enter.
        Ref<IUnitAction> EnterAction;
        Ref<IUnitAction> ExitAction;  ///< Also for those inside when it ends.
        float StayActionInterval = 0.0f;
        Ref<IUnitAction> StayAction;
        AffectArea::AreaActions AreaActions;
        Handle<MonoUnitsTrigger> Trigger;  ///< Its transform carries the area's placement.
        bool TriggerPooled = false;
        bool HasOwnTrigger = false;  ///< The trigger is released when the area ends.
        Vector3 BaseSize;            ///< The trigger's scale at size 1.
        Ref<IValueGetter> SizeModifier;
        Ref<EvaluationContext> Context;
        Ref<game::WeaponConfig> WeaponConfig;  ///< This and the name are credited in the statistics.
        std::string StatisticsName;
        bool UseCircleManualScan = false;  ///< It scans the battle's units instead of listening to its trigger.
        int ScanTickInterval = 0;          ///< Battle ticks.
        AreaLayerType TargetLayer = AreaLayerType::All;
    };

    /// A passing growth of an area.
    class SizeBonusConfig final : public virtual Object {
    public:
        std::optional<std::string> Id;  ///< Bonuses with the same id replace each other; without one they add up.
        Ref<IFloatValue> AddPercent;    ///< 100 by default.
        Ref<IFloatValue> ExistsTime;    ///< 2 seconds by default.
        Ref<IFloatValue> EffectTime;    ///< To grow in; 0.1 seconds by default.

        SizeBonusConfig();
    };

    Event<> AffectEnds;  ///< Once, last.
    Handle<Unit> Owner;  ///< None for an area of the level, and once the owner has gone back to its pool.
    Vector3 Position;
    bool IsAffectEnds = false;
    AreaConfig Config;                  ///< Its own copy, in which RemainTime counts down.
    bool IsActive = false;              ///< Only meaningful with an activity timer.
    float ActivityTimer = 0.0f;         ///< Seconds spent in this on or off phase.
    float TimeBeforeStayAction = 0.0f;  ///< This and the next fall due at 0.
    float TimeBeforePeriodicAction = 0.0f;
    std::vector<UnitUse> UnitsInArea;  ///< In order of entry.
    Ref<EvaluationContext> Context;

    /// Makes an area, registers it with the active battle and runs its create action.
    static Ref<AffectArea> Create(Handle<Unit> owner, Vector3 position, AreaConfig config);

    void Update(float time);
    /// Entries and exits are queued, and applied in the next Update.
    void TriggerEnter(Unit& unit) override;
    void TriggerExit(Unit* unit) override;
    bool CanApply(Unit& unit) const;
    bool IsInside(const Unit& unit) const;
    bool IsManualScanActive() const;

    void SetPosition(Vector3 position);
    void SyncViewPosition();
    void SetRotation(float degrees);
    void SyncViewScale();
    void ApplySizeModifier();
    void SetActive(bool active);
    float GetPeriodicActionInterval() const;
    void AddRepeatAction(Ref<IAffectAreaAction> action, float time);
    void AddSizeBonus(Ref<SizeBonusConfig> config);

    /// Ends it now, unless it has ended.
    void StopAffectArea();

private:
    class ManualScanContext;
    class SizeBonus;

    /// An area action that runs at a period of its own.
    struct RepeatAction {
        Ref<IAffectAreaAction> Action;
        float Time = 0.0f;
        float TimeBeforeAction = 0.0f;
    };

    void Run(const Ref<IAffectAreaAction>& action);
    void ForgetOwnerOfPastLife();
    void RunOnUnitsInside(const Ref<IUnitAction>& action) const;
    void UpdateUnits();
    void ApplyEntries();
    void ApplyExits();
    void ReportCrossing(Unit& unit, const Ref<IUnitAction>& unitAction, const Ref<IAffectAreaAction>& areaAction);
    void UpdateSize(float time);
    /// Whether it is on afterwards.
    bool UpdateActivity(float time);
    void UpdateTicks(float time);
    void UpdateRepeatActions(float time);
    void SetRendererAlpha(float alpha);
    void ReleaseView();
    void ReleaseTrigger();

    UnitUse _ownerUse;  ///< The life of the owner that made it.
    UnitActionContext _actionContext;
    std::vector<UnitUse> _toAdd;
    std::vector<UnitUse> _toRemove;
    std::vector<Ref<SizeBonus>> _sizeBonuses;
    std::vector<RepeatAction> _repeatActions;
    Ref<ManualScanContext> _manualScan;
};

}
