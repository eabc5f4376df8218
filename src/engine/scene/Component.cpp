/*
 * Gives components their switch, routines and delayed calls by passing the work to Lifecycle,
 * RoutineScheduler and DelayedCalls. The tick callbacks here are the defaults: running one means
 * that it was not overridden, and Excuse then takes the component off that tick's list.
 */
#include "engine/scene/Component.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

DESCRIBE(Component) {
    FIELD(_enabled);
    METHOD(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag is just stored; Lifecycle::Refresh reads it when the object first
    // becomes active.
    if (_created) {
        Lifecycle::Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying) {
        return {};
    }
    if (this == &GetTransform()) {
        Throw("A routine cannot run on the transform of " + GetSceneObject().Path() + ": nothing would stop it");
    }
    // Lifecycle::Refresh stops routines as the object goes inactive, so one begun afterwards would
    // have missed that stop.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object " + GetSceneObject().Path());
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineScheduler::Stop(*this, routine);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

void Component::CancelAllCalls() {
    DelayedCalls::Cancel(*this, nullptr);
}

// Costs one call: the component is on the list until its first tick finds no override.
void Component::EachFixedStep() {
    Lifecycle::Excuse(*this, FixedStepTick);
}

void Component::EachFrame() {
    Lifecycle::Excuse(*this, FrameTick);
}

void Component::EachLateFrame() {
    Lifecycle::Excuse(*this, LateFrameTick);
}

void Component::AtEndOfFrame() {
    Lifecycle::Excuse(*this, EndOfFrameTick);
}

void Component::Schedule(Method method, float delay, float period) {
    DelayedCalls::Add(*this, method, delay, period);
}

void Component::Unschedule(Method method) {
    DelayedCalls::Cancel(*this, method);
}

bool Component::IsScheduled(Method method) const {
    return DelayedCalls::IsPending(*this, method);
}

}
