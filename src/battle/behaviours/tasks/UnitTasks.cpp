/*
 * Ties a task to routines on the unit's body: Run starts the main one, Branch adds others, and
 * OnStop halts whatever is still running.
 */
#include "battle/behaviours/tasks/UnitTasks.h"

namespace game {

namespace Tasks {

void RoutineTask::Run(Routine work) {
    _work = Agent().StartRoutine(RunToEnd(std::move(work)));
}

Routine RoutineTask::RunToEnd(Routine work) {
    co_yield std::move(work);
    // Reached only if the work ends normally. After a throw, OnUpdate finds the routine stopped
    // and fails the task.
    EndAction(true);
}

void RoutineTask::Branch(Routine branch) {
    _branches.push_back(Agent().StartRoutine(std::move(branch)));
}

Routine RoutineTask::WaitForBranches() {
    while (std::ranges::any_of(_branches, &RoutineHandle::IsRunning)) {
        co_yield NextFrame;
    }
}

void RoutineTask::OnUpdate() {
    if (!_work.IsRunning()) {
        EndAction(false);
    }
}

void RoutineTask::OnStop() {
    // The main routine joins the branches so that one loop stops them all, and _work is empty for
    // the next run.
    _branches.push_back(std::exchange(_work, {}));
    for (const RoutineHandle routine : _branches) {
        if (routine.IsRunning()) {
            Agent().StopRoutine(routine);
        }
    }
    _branches.clear();
}

}

}
