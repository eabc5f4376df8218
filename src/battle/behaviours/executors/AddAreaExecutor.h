#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/units/effects/AffectArea.h"

#include <unordered_map>
#include <vector>

namespace engine {
class Tween;
}

namespace game::Executors {

/// Leaves an area of effect at the position of the run. It ends at once; the area lives on by itself.
class AddAreaExecutor final : public ExecutorBase {
public:
    using LayerType = AreaLayerType;

    /// The outline of an area. Its size is the scale of its trigger. In content, a number is the radius of a disc.
    class IShape : public virtual Object {
    public:
        virtual Vector3 GetBaseSize() = 0;
        /// None for a shape without a trigger of its own.
        virtual Handle<MonoUnitsTrigger> CreateTriggerInstance() = 0;
        virtual void InitTrigger(MonoUnitsTrigger& trigger, Vector2 position, float sizeFactor);
        virtual bool HasOwnTrigger() const { return true; }
    };

    /// A disc. With both optional values it grows to its radius.
    class Sphere final : public IShape {
    public:
        Ref<IValueGetter> Radius;
        Ref<IValueGetter> TimeToRadius;
        Ref<IValueGetter> FromRadius;

        Sphere();

        Vector3 GetBaseSize() override;
        Handle<MonoUnitsTrigger> CreateTriggerInstance() override;
        void InitTrigger(MonoUnitsTrigger& trigger, Vector2 position, float sizeFactor) override;
    };

    /// A rectangle around the position.
    class Square final : public IShape {
    public:
        Ref<IValueGetter> Width;
        Ref<IValueGetter> Height;

        Square();

        Vector3 GetBaseSize() override;
        Handle<MonoUnitsTrigger> CreateTriggerInstance() override;
    };

    /// A copy of a trigger template.
    class Custom final : public IShape {
    public:
        Handle<MonoUnitsTrigger> Trigger;
        Ref<IValueGetter> SizeMultiplayer;

        Vector3 GetBaseSize() override;
        Handle<MonoUnitsTrigger> CreateTriggerInstance() override;
    };

    /// The trigger that the view carries.
    class FromView final : public IShape {
    public:
        Vector3 GetBaseSize() override { return Vector3::One; }
        Handle<MonoUnitsTrigger> CreateTriggerInstance() override { return {}; }
        void InitTrigger(MonoUnitsTrigger& trigger, Vector2 position, float sizeFactor) override {}
        bool HasOwnTrigger() const override { return false; }
    };

    /// Keeps one hidden trigger for each shape, whose copies the battle's pool recycles.
    class TriggerPool {
    public:
        /// None for a shape without a trigger of its own.
        static Handle<MonoUnitsTrigger> TryGetFromPool(IShape& shape);
        static void Clear();

    private:
        static inline std::unordered_map<Handle<IShape>, Handle<MonoUnitsTrigger>> _templates;
    };

    static constexpr int DefaultScanTickInterval = 3;
    /// The tweens that grow one area's trigger, reused for every area and empty in between.
    static inline std::vector<Ref<Tween>> GrowTweenBuffer;

    Handle<SceneObject> View;  ///< Optional, as are all the values, actions and conditions.
    bool FromPool = false;     ///< Recycles the view and, with it, the trigger.
    Ref<IValueGetter> Time;    ///< Its life in seconds. None: 0.
    AffectArea::AreaActions AreaActions;
    Ref<IUnitCondition> ApplyTo;
    Ref<IUnitAction> EnterAction;
    Ref<IUnitAction> ExitAction;
    Ref<IUnitAction> StayAction;
    Ref<IValueGetter> StayActionPeriod;  ///< Seconds.
    LayerType ApplyToLayer = LayerType::All;
    Ref<IValueGetter> SizeModifier;
    bool UseCircleManualScan = false;
    int ScanTickInterval = DefaultScanTickInterval;
    Ref<IShape> Shape = New<Sphere>();

    Routine Activate(Ref<IExecutorContext> context) override;
    void CheckContent() const;

private:
    void CreateAffectArea(const IExecutorContext& context) const;
    AffectArea::AreaConfig MakeConfig(const IExecutorContext& context) const;
    void PlaceView(AffectArea::AreaConfig& config, Vector2 position) const;
    void TakeViewFromPool(AffectArea::AreaConfig& config, Vector2 position) const;
    void PlaceTrigger(AffectArea::AreaConfig& config, Vector2 position) const;
    /// The trigger within the view's template. Throws when there is none.
    MonoUnitsTrigger& TriggerOfViewTemplate() const;
    static void HookGrowTweenIfAny(AffectArea& area);
};

}
