#pragma once

#include "core/routines/RoutineHelper.h"

/// The runner of the current battle; its delays and waits count fixed steps. Without a runner nothing starts and no
/// completion runs. See RoutineHelper.
namespace game::BattleRoutineHelper {

/// Empty between battles.
inline Handle<RoutineHelper> Instance;

/// Ends the previous battle's runner and makes a new one.
void Create();

RoutineHandle LaunchRoutine(Routine routine);
RoutineHandle LaunchRoutineWithCompletion(Routine routine, Callback onCompletedAction,
                                          Handle<Component> onBehaviour = {});
/// With a time of 0 or less, the action has run when this returns.
RoutineHandle InvokeWithDelay(Callback action, float time, Handle<Component> onBehaviour = {});
RoutineHandle WaitActionComplete(Wait::Condition action, Callback onComplete, Handle<Component> onBehaviour = {});
void CancelRoutine(RoutineHandle routine);
/// Also destroys the runner.
void StopRoutines();

}
