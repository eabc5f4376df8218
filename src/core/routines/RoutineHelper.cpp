/*
 * Runs routines on a scene component and adds completions, delays, waits and exception reporting.
 * The static functions forward to a global runner made on demand, while the Do methods work on the
 * component they are called on, so other runners can reuse them. Delays and waits are first turned
 * into small routines, then passed to DoLaunchRoutineWithCompletion, which wraps them in
 * RunWithCompletion and starts them on the given component or on the runner.
 */
#include "core/routines/RoutineHelper.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

Handle<RoutineHelper> globalRunner;

// OnException is static, so its listeners would otherwise outlive the reset.
ON_RESET {
    globalRunner = {};
    RoutineHelper::OnException.Clear();
}

void Report(const std::exception& exception) {
    Log::Exception(exception);
    Guard([&] { RoutineHelper::OnException(exception); });
}

// Both parameters are taken by value so that the coroutine frame keeps them across suspensions;
// references could dangle once the launching call returns.
Routine RunWithCompletion(Routine routine, Callback completion) {
    try {
        while (routine.StepThrough()) {
            co_yield routine.Current();
        }
    } catch (const std::exception& exception) {
        // A failed routine completes too, so code that waits for the completion is not left
        // hanging. OnException listeners run after it.
        RoutineHelper::InvokeCompletion(completion);
        Report(exception);
        co_return;
    }
    RoutineHelper::InvokeCompletion(completion);
}

// Makes a routine of a single wait, so that a delay can take the same path as any other routine.
Routine WaitOnce(WaitInstruction wait) {
    co_yield wait;
}

Routine WaitFrames(int frames) {
    // If the first step runs in frame 100 with frames at 3, this yields in frames 100, 101 and 102
    // and ends in 103. With 0 or less it ends without yielding.
    const int target = Time::FrameCount() + frames;
    while (Time::FrameCount() < target) {
        co_yield NextFrame;
    }
}

Routine PollEachFrame(Wait::Condition predicate) {
    while (!predicate()) {
        co_yield NextFrame;
    }
}

}

DESCRIBE(RoutineHelper, Component) {}

RoutineHelper& RoutineHelper::Instance() {
    return EnsurePersistent(globalRunner, "RoutineHelper");
}

RoutineHandle RoutineHelper::LaunchRoutine(Routine routine) {
    return Instance().DoLaunchRoutine(std::move(routine));
}

RoutineHandle RoutineHelper::LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction,
                                                         Handle<Component> onBehaviour) {
    return Instance().DoLaunchRoutineWithCompletion(std::move(routine), std::move(onCompletedAction), onBehaviour);
}

RoutineHandle RoutineHelper::InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour) {
    return Instance().DoInvokeWithDelay(std::move(action), time, false, onBehaviour);
}

RoutineHandle RoutineHelper::InvokeWithDelayRealtime(Callback action, float time, Handle<Component> onBehaviour) {
    return Instance().DoInvokeWithDelayRealtime(std::move(action), time, onBehaviour);
}

RoutineHandle RoutineHelper::InvokeWithFrameDelay(Callback action, int frames) {
    return Instance().DoInvokeWithFrameDelay(std::move(action), frames);
}

RoutineHandle RoutineHelper::WaitActionComplete(Wait::Condition action, Callback onComplete,
                                                Handle<Component> onBehaviour) {
    return Instance().DoWaitActionComplete(std::move(action), std::move(onComplete), false, onBehaviour);
}

void RoutineHelper::CancelRoutine(RoutineHandle routine) {
    Instance().DoCancelRoutine(routine);
}

void RoutineHelper::StopRoutines() {
    Instance().DoStopRoutines();
}

void RoutineHelper::InvokeCompletion(const Callback& callback) {
    if (!callback) {
        return;
    }
    // An exception escaping from here would, when the routine itself has failed, make
    // RunWithCompletion skip the report of the original one.
    try {
        callback();
    } catch (const std::exception& exception) {
        Report(exception);
    }
}

RoutineHelper& RoutineHelper::EnsurePersistent(Handle<RoutineHelper>& slot, const char* name) {
    // The slot belongs to the caller and is filled here, so an emptied slot gets a new runner on
    // the next call.
    if (!slot) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->KeepAcrossLoads();
        slot = object->AddComponent<RoutineHelper>();
    }
    return *slot;
}

RoutineHandle RoutineHelper::DoLaunchRoutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

RoutineHandle RoutineHelper::DoLaunchRoutineWithCompletion(Routine routine, Callback completion,
                                                           Handle<Component> behaviour) {
    // A given behaviour hosts the routine itself, so DoStopRoutines on this runner does not
    // address it.
    Component& host = behaviour ? *behaviour : *this;
    return host.StartRoutine(RunWithCompletion(std::move(routine), std::move(completion)));
}

RoutineHandle RoutineHelper::DoInvokeWithDelay(Callback action, float time, bool inFixedSteps,
                                               Handle<Component> behaviour) {
    // Outside fixed steps the delay yields once whatever the time, so even at 0 the action waits
    // until the routine is resumed.
    Routine delay = inFixedSteps ? Wait::InFixedUpdate(time) : WaitOnce(WaitSeconds(time));
    return DoLaunchRoutineWithCompletion(std::move(delay), std::move(action), behaviour);
}

RoutineHandle RoutineHelper::DoInvokeWithDelayRealtime(Callback action, float time, Handle<Component> behaviour) {
    return DoLaunchRoutineWithCompletion(WaitOnce(WaitRealSeconds(time)), std::move(action), behaviour);
}

RoutineHandle RoutineHelper::DoInvokeWithFrameDelay(Callback action, int frames) {
    return DoLaunchRoutineWithCompletion(WaitFrames(frames), std::move(action), {});
}

RoutineHandle RoutineHelper::DoWaitActionComplete(Wait::Condition predicate, Callback completion, bool inFixedSteps,
                                                  Handle<Component> behaviour) {
    Routine wait = inFixedSteps ? Wait::UntilNot(std::move(predicate)) : PollEachFrame(std::move(predicate));
    return DoLaunchRoutineWithCompletion(std::move(wait), std::move(completion), behaviour);
}

void RoutineHelper::DoCancelRoutine(RoutineHandle routine) {
    StopRoutine(routine);
}

void RoutineHelper::DoStopRoutines() {
    StopAllRoutines();
}

}
