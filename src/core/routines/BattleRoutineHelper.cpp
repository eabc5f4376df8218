/*
 * Forwards routine calls to a RoutineHelper component that lives from Create to StopRoutines.
 * Instance is the shared state: while it is empty, launches return an empty handle and cancelling
 * does nothing.
 */
#include "core/routines/BattleRoutineHelper.h"

#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"

namespace game::BattleRoutineHelper {

ON_RESET {
    Instance = {};
}

void Create() {
    // Otherwise the previous runner would keep its object and routines while Instance pointed at
    // the new one.
    StopRoutines();
    Instance = SceneObject::Create("BattleRoutineHelper")->AddComponent<RoutineHelper>();
}

RoutineHandle LaunchRoutine(Routine routine) {
    return Instance ? Instance->DoLaunchRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction, Handle<Component> onBehaviour) {
    if (!Instance) {
        return {};
    }
    return Instance->DoLaunchRoutineWithCompletion(std::move(routine), std::move(onCompletedAction), onBehaviour);
}

RoutineHandle InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour) {
    // The true selects fixed steps; MetaRoutineHelper passes false here.
    return Instance ? Instance->DoInvokeWithDelay(std::move(action), time, true, onBehaviour) : RoutineHandle();
}

RoutineHandle WaitActionComplete(Wait::Condition action, Callback onComplete, Handle<Component> onBehaviour) {
    if (!Instance) {
        return {};
    }
    return Instance->DoWaitActionComplete(std::move(action), std::move(onComplete), true, onBehaviour);
}

void CancelRoutine(RoutineHandle routine) {
    if (Instance) {
        Instance->DoCancelRoutine(routine);
    }
}

void StopRoutines() {
    if (Instance) {
        // This addresses the runner's own routines; those given an onBehaviour were started on
        // that component instead.
        Instance->DoStopRoutines();
        Destroy(Instance->GetSceneObject());
        Instance = {};
    }
}

}
