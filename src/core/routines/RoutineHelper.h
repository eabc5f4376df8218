#pragma once

#include "core/routines/Wait.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Hosts routines that must not depend on their caller's life. The static operations use the global runner, which is
/// made on first use and survives scene loads.
///
/// A completion runs once, when its routine ends or fails, and never when that is stopped. Where onBehaviour is given
/// and alive, it hosts the routine in place of the runner.
class RoutineHelper final : public Component {
public:
    /// Raised after a failure in a routine that has a completion, or in a completion, was logged.
    static inline Event<const std::exception&> OnException;

    static RoutineHelper& Instance();

    static RoutineHandle LaunchRoutine(Routine routine);
    static RoutineHandle LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction,
                                                     Handle<Component> onBehaviour = {});
    /// After scaled seconds.
    static RoutineHandle InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour = {});
    static RoutineHandle InvokeWithDelayRealtime(Callback action, float time, Handle<Component> onBehaviour = {});
    static RoutineHandle InvokeWithFrameDelay(Callback action, int frames = 1);
    /// Asks action at once and then in every frame, until it answers true.
    static RoutineHandle WaitActionComplete(Wait::Condition action, Callback onComplete,
                                            Handle<Component> onBehaviour = {});
    /// These two reach only the routines that the runner itself hosts.
    static void CancelRoutine(RoutineHandle routine);
    static void StopRoutines();

    /// Calls the callback, if there is one, and reports its failure.
    static void InvokeCompletion(const Callback& callback);
    /// The runner in the slot, made anew under that name and kept across scene loads if it is gone.
    static RoutineHelper& EnsurePersistent(Handle<RoutineHelper>& slot, const char* name);

    RoutineHandle DoLaunchRoutine(Routine routine);
    RoutineHandle DoLaunchRoutineWithCompletion(Routine routine, Callback completion, Handle<Component> behaviour);
    RoutineHandle DoInvokeWithDelay(Callback action, float time, bool inFixedSteps, Handle<Component> behaviour);
    RoutineHandle DoInvokeWithDelayRealtime(Callback action, float time, Handle<Component> behaviour);
    RoutineHandle DoInvokeWithFrameDelay(Callback action, int frames);
    RoutineHandle DoWaitActionComplete(Wait::Condition predicate, Callback completion, bool inFixedSteps,
                                       Handle<Component> behaviour);
    void DoCancelRoutine(RoutineHandle routine);
    void DoStopRoutines();
};

}
