#pragma once

#include "core/routines/RoutineHelper.h"

/// The runner of the meta-game's screens, whose routines are stopped at every scene change. See RoutineHelper.
namespace game::MetaRoutineHelper {

RoutineHandle LaunchRoutine(Routine routine);
RoutineHandle LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction,
                                          Handle<Component> onBehaviour = {});
RoutineHandle InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour = {});
RoutineHandle InvokeWithFrameDelay(Callback action, int frames = 1);
RoutineHandle WaitActionComplete(Wait::Condition action, Callback onComplete, Handle<Component> onBehaviour = {});
void CancelRoutine(RoutineHandle routine);
void StopRoutines();

}
