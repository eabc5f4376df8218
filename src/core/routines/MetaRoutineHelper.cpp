/*
 * Forwards every call to one RoutineHelper component that Runner creates on first use and that is
 * kept across scene loads, so no set-up call is needed. Its slot is separate from the global
 * runner's, so stopping routines here does not address that runner.
 */
#include "core/routines/MetaRoutineHelper.h"

#include "engine/object/Statics.h"

namespace game::MetaRoutineHelper {
namespace {

Handle<RoutineHelper> instance;

ON_RESET {
    instance = {};
}

RoutineHelper& Runner() {
    return RoutineHelper::EnsurePersistent(instance, "MetaRoutineHelper");
}

}

RoutineHandle LaunchRoutine(Routine routine) {
    return Runner().DoLaunchRoutine(std::move(routine));
}

RoutineHandle LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction, Handle<Component> onBehaviour) {
    return Runner().DoLaunchRoutineWithCompletion(std::move(routine), std::move(onCompletedAction), onBehaviour);
}

RoutineHandle InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour) {
    // The false waits with WaitSeconds instead of fixed steps.
    return Runner().DoInvokeWithDelay(std::move(action), time, false, onBehaviour);
}

RoutineHandle InvokeWithFrameDelay(Callback action, int frames) {
    return Runner().DoInvokeWithFrameDelay(std::move(action), frames);
}

RoutineHandle WaitActionComplete(Wait::Condition action, Callback onComplete, Handle<Component> onBehaviour) {
    return Runner().DoWaitActionComplete(std::move(action), std::move(onComplete), false, onBehaviour);
}

void CancelRoutine(RoutineHandle routine) {
    Runner().DoCancelRoutine(routine);
}

void StopRoutines() {
    // The runner itself is kept for the next launch, unlike in BattleRoutineHelper.
    Runner().DoStopRoutines();
}

}
