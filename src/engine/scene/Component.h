#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneItem.h"

namespace engine {

/// A piece of behaviour or data on a scene object. Override the moments at which it acts; one that is not overridden
/// costs nothing. An error thrown in any of them is logged, and the frame goes on. Templates get no callbacks.
class Component : public SceneItem {
public:
    /// Its own switch; "Enabled" in content.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between WhenEnabled and WhenDisabled.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the first step at once. The routine stops when the object is deactivated or this component is destroyed,
    /// but not when it is only disabled. On an inactive object nothing starts and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    /// Harmless for a routine that has ended or runs elsewhere. A routine may stop itself: it ends at its next yield.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls a method of this component after a delay of scaled time, even if it is inactive by then.
    template <class T>
    void CallAfter(float delay, void (T::*method)()) {
        Schedule(static_cast<Method>(method), delay, 0.0f);
    }

    template <class T>
    void CallRepeating(float delay, float period, void (T::*method)()) {
        Schedule(static_cast<Method>(method), delay, period);
    }

    template <class T>
    void CancelCall(void (T::*method)()) {
        Unschedule(static_cast<Method>(method));
    }

    template <class T>
    bool IsCallPending(void (T::*method)()) const {
        return IsScheduled(static_cast<Method>(method));
    }

    void CancelAllCalls();

    /// Whoever wrote described fields of a live component by name (an animation, say) calls this afterwards.
    virtual void WhenFieldsChanged() {}

protected:
    /// Lower runs earlier, in every kind of callback. It must not change.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object is first active, with its fields filled; also when the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before its first frame or fixed step, after whoever made it has finished setting it up.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if WhenCreated ran. Also when the scene unloads.
    virtual void WhenDestroyed() {}
    virtual void WhenAppPaused(bool paused) {}
    virtual void WhenAppQuits() {}

    /// While active and enabled: this object or one above it got another parent.
    virtual void WhenParentChanged() {}
    /// While active and enabled: a direct child was added, removed, moved among its siblings, or switched on or off.
    virtual void WhenChildrenChanged() {}
    /// While active and enabled: the size or the pivot of the object's RectTransform changed.
    virtual void WhenRectChanged() {}
    /// While active and enabled: the object's layer changed.
    virtual void WhenLayerChanged() {}
    /// While active and enabled: a component was added to this object, or one of its components was destroyed.
    virtual void WhenComponentsChanged() {}

private:
    DESCRIBED;
    friend class DelayedCalls;
    friend class Lifecycle;
    friend class RectTransform;
    friend class RoutineScheduler;
    friend class SceneIndex;
    friend class SceneObject;
    friend class Transform;

    using Method = void (Component::*)();
    enum Tick { FixedStepTick, FrameTick, LateFrameTick, EndOfFrameTick, TickCount };

    // Private, because the empty bodies take the component off the list of that moment: override, never call.
    virtual void EachFixedStep();
    virtual void EachFrame();
    virtual void EachLateFrame();
    virtual void AtEndOfFrame();

    void Schedule(Method method, float delay, float period);
    void Unschedule(Method method);
    bool IsScheduled(Method method) const;

    Ref<Object> _keptObject;
    uint64_t _serial = 0;
    int _tickSlots[TickCount] = {-1, -1, -1, -1};
    int _indexSlot = -1;
    int _routineCount = 0;
    uint8_t _unusedTicks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _dying = false;
};

}
