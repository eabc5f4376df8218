#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class IExecutor;
class IPositionScatter;
class OnTriggerEnter2DDelegate;
class SpawnTrigger;
class WayPoints;

/// Something placed in a level that a condition sets off.
class ISpawnActivator : public virtual Object {
public:
    virtual void Activate() = 0;
};

/// Decides when an activator goes off. Each placed object has its own.
class ISpawnTriggerCondition : public virtual Object {
public:
    virtual void Init(ISpawnActivator& activator) = 0;
    /// Completes the set-up of a trigger that is being edited. The battle never calls it.
    virtual void OnChangeSettings(SpawnTrigger& trigger) {}
};

/// Fires when its condition is met, or as it starts when it has none: once for each offset of a Scatter beside it.
class SpawnTrigger : public Component, public ISpawnActivator {
public:
    using IActivator = ISpawnActivator;
    using ICondition = ISpawnTriggerCondition;

    /// Goes off once, after a while. Content may write it as the seconds.
    class ByTime final : public ICondition {
    public:
        float Time = 0.0f;

        void Init(IActivator& activator) override;
    };

    /// Goes off when a hero walks into a zone.
    class HeroEnterZone final : public ICondition {
    public:
        Handle<OnTriggerEnter2DDelegate> Trigger;
        bool MultipleTimes = false;

        void Init(IActivator& activator) override;
        void OnChangeSettings(SpawnTrigger& trigger) override;

    private:
        void HandleEnter(Collider& other);

        Handle<IActivator> _activator;
    };

    Ref<ICondition> Condition;  ///< Optional, as is the next.
    Ref<IExecutor> OnActivateExecutor;

    virtual void Init();
    void Activate() override;
    /// Fires for one offset. The scatter and the completion may be empty.
    virtual void Activate(Vector2 offset, Ref<IPositionScatter> scatter, Callback completion) {}
    void OnChangeSettings();

    /// The first at or below it, looked up once. May be none.
    Handle<game::WayPoints> WayPoints();

protected:
    void WhenStarted() override { Init(); }

private:
    Handle<game::WayPoints> _cachedWayPoints;
    bool _wayPointsInited = false;
};

}
