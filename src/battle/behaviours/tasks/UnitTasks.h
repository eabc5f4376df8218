#pragma once

#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/Unit.h"
#include "engine/behaviour_tree/Blackboard.h"
#include "engine/behaviour_tree/TreeTask.h"

namespace game {

namespace Tasks {

/// A task of a unit's behaviour tree: its agent is the unit's body.
template <class Task>
class UnitTask : public WithAgent<UnitRigidbody, Task> {
protected:
    game::Unit& Unit() const { return *this->Agent().Unit; }
    Handle<game::UnitView> UnitView() const { return this->Agent().View(); }

    /// For OnInit: finds the unit's setup of that name, or gives the error.
    template <class Setup>
    std::string FindSetup(Handle<Setup>& setup, std::string_view kind, const std::string& id) const {
        setup = Unit().template GetComponent<Setup>(id);
        return setup ? "" : Format("{0} setup id = {1} not found", kind, id);
    }
};

using UnitActionTask = UnitTask<ActionTask>;
using UnitConditionTask = UnitTask<ConditionTask>;

/// An action whose work is done by routines on the unit's body. They stop when the tree leaves the task.
class RoutineTask : public UnitActionTask {
protected:
    /// The task succeeds when this routine ends, and fails if it throws.
    void Run(Routine work);
    /// Starts a routine beside that one.
    void Branch(Routine branch);
    Routine WaitForBranches();

    void OnUpdate() override;
    void OnStop() override;

private:
    Routine RunToEnd(Routine work);

    RoutineHandle _work;
    std::vector<RoutineHandle> _branches;
};

}

}
