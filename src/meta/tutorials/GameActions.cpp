/*
 * Implements the scripted steps of tutorials as routines: waits, conditions, object changes,
 * console commands and the two ways to combine steps. Play returns a routine that the caller
 * advances; a step that must wait yields NextFrame until its test passes, and a step with nothing
 * to wait for ends without yielding. Waits and compositions are built on the free functions in
 * Routines, which receive copies of their settings.
 */
#include "meta/tutorials/GameActions.h"

#include "core/routines/IterateEnumerators.h"
#include "core/services/Console.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/shop/Guid.h"
#include "meta/tutorials/QuestConfig.h"

namespace game {

DESCRIBE(StepConfig, IStepConfig) {
    FIELD_AS("Id", _id);
    FIELD_AS("Condition", _condition).Optional();
    FIELD_AS("Action", _action);
}
DESCRIBE(GameActions::ByCondition, IEnumeratorPlayAction) {
    FIELD(Condition).Optional();
    FIELD(Action);
}
DESCRIBE(GameActions::ConsoleCommandAction, IEnumeratorPlayAction) {
    FIELD(Command);
}
DESCRIBE(GameActions::Empty, IEnumeratorPlayAction) {}
DESCRIBE(GameActions::InstantiateObjectAction, IEnumeratorPlayAction) {
    FIELD(SceneObjectLocator);
    FIELD(Object);
}
DESCRIBE(GameActions::Parallel, IEnumeratorPlayAction) {
    FIELD(Actions);
}
DESCRIBE(GameActions::Sequence, IEnumeratorPlayAction) {
    FIELD(Actions);
}
DESCRIBE(GameActions::ShowHideAction, IEnumeratorPlayAction) {
    FIELD(SceneObjectLocator);
    FIELD(Active);
}
DESCRIBE(GameActions::Wait, IEnumeratorPlayAction) {
    FIELD(Time);
}
DESCRIBE(GameActions::WaitCondition, IEnumeratorPlayAction) {
    FIELD(Condition).Optional();
}
DESCRIBE(GameActions::WaitConditionOrRealtime, IEnumeratorPlayAction) {
    FIELD(Time);
    FIELD(Condition).Optional();
}
DESCRIBE(GameActions::WaitRealtime, IEnumeratorPlayAction) {
    FIELD(Time);
}

// Both constructors give the step a fresh id, so a step built in code has one without further
// setup.
StepConfig::StepConfig() : _id(Guid::NewText()) {}

StepConfig::StepConfig(Ref<IGameCondition> condition, Ref<IEnumeratorPlayAction> action)
    : _id(Guid::NewText()), _condition(std::move(condition)), _action(std::move(action)) {}

namespace GameActions {

namespace Routines {

Routine WaitScaled(float time) {
    if (time <= 0.0f) {
        co_return;
    }
    // The deadline is fixed when the routine is first advanced, not when it is created. Started at
    // 10.0 with 0.5 seconds, it ends on the first advance at or after 10.5.
    const float deadline = engine::Time::SinceSceneLoad() + time;
    while (engine::Time::SinceSceneLoad() < deadline) {
        co_yield NextFrame;
    }
}

Routine WaitReal(float time) {
    if (time <= 0.0f) {
        co_return;
    }
    const double deadline = engine::Time::Real() + time;
    while (engine::Time::Real() < deadline) {
        co_yield NextFrame;
    }
}

// The list is taken by value so that the routine owns it: the references keep the actions alive
// while their own routines still read their members.
Routine RunSequence(std::vector<Ref<IEnumeratorPlayAction>> actions) {
    for (const Ref<IEnumeratorPlayAction>& action : actions) {
        // Play is called only when an action's turn comes, after the one before it has ended.
        co_yield action->Play();
    }
}

Routine RunParallel(std::vector<Ref<IEnumeratorPlayAction>> actions) {
    if (actions.empty()) {
        co_return;
    }
    std::vector<Routine> routines;
    for (const Ref<IEnumeratorPlayAction>& action : actions) {
        routines.push_back(action->Play());
    }
    // The stepper gets all the routines before its first step, so they start in the same frame.
    // Waits of 1 and 3 seconds together take 3.
    IterateEnumerators stepper;
    stepper.Add(std::move(routines));
    while (stepper.Iterate()) {
        co_yield NextFrame;
    }
}

void ShowHide(const Handle<SceneObject>& located, bool active) {
    // An object that was not located makes the step do nothing, and the script goes on.
    if (located) {
        located->SetActive(active);
    }
}

void InstantiateUnder(const Handle<SceneObject>& parent, const Handle<SceneObject>& original) {
    if (parent) {
        Instantiate(original, &parent->GetTransform());
    }
}

}

Routine ByCondition::Play() const {
    // The condition is tested once; if it turns true later, the action is still skipped.
    if (GameConditionChecker::IsMetSafe(Condition)) {
        co_yield Action->Play();
    }
}

Routine ConsoleCommandAction::Play() const {
    if (Command.empty()) {
        co_return;
    }
    Console::Command(Command);
    co_yield NextFrame;
}

Routine Empty::Play() const {
    co_return;
}

Routine InstantiateObjectAction::Play() const {
    // The parent is looked up when the step runs, so it may be an object that an earlier step
    // created.
    Routines::InstantiateUnder(SceneObjectLocator->Locate(true), Object);
    co_return;
}

Routine Parallel::Play() const {
    return Routines::RunParallel(Actions);
}

Routine Sequence::Play() const {
    return Routines::RunSequence(Actions);
}

Routine ShowHideAction::Play() const {
    Routines::ShowHide(SceneObjectLocator->Locate(true), Active);
    co_return;
}

Routine Wait::Play() const {
    return Routines::WaitScaled(Time);
}

Routine WaitCondition::Play() const {
    // A condition that already holds, or a missing one, ends the wait without costing a frame.
    while (!GameConditionChecker::IsMetSafe(Condition)) {
        co_yield NextFrame;
    }
}

Routine WaitConditionOrRealtime::Play() const {
    const double deadline = engine::Time::Real() + Time;
    // With a Time of 0 or less the condition is not tested at all.
    while (engine::Time::Real() < deadline && !GameConditionChecker::IsMetSafe(Condition)) {
        co_yield NextFrame;
    }
}

Routine WaitRealtime::Play() const {
    return Routines::WaitReal(Time);
}

}

}
