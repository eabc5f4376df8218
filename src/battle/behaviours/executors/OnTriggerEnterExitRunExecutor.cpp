/*
 * Turns entries and exits at a trigger into executor runs. On creation it subscribes to the relays
 * on its own object, and each event then has to pass the run limit of its side. RunFor builds a
 * fresh context for every run, and nothing here waits for the run to end.
 */
#include "battle/behaviours/executors/OnTriggerEnterExitRunExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitRigidbody.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Falls back to the hero through Battle::Active, so the caller must check first that there is a
// battle, as RunFor does.
Handle<Unit> OwnerOf(const Collider& collider) {
    const Handle<PhysicsBody> body = collider.AttachedBody();
    const Handle<UnitRigidbody> unitBody = body ? body->GetComponent<UnitRigidbody>() : nullptr;
    if (unitBody && unitBody->Unit) {
        return unitBody->Unit;
    }
    return Battle::Active->Hero;
}

}

DESCRIBE(OnTriggerEnterExitRunExecutor, Component) {
    FIELD(EnterExecutor).Optional();
    FIELD(EnterRunCount);
    FIELD(ExitExecutor).Optional();
    FIELD(ExitRunCount);
}

void OnTriggerEnterExitRunExecutor::WhenCreated() {
    // Without an executor there is no subscription, which is why the handlers can use theirs
    // unchecked.
    EnterTrigger = EnterExecutor ? GetComponent<IOnTriggerEnter2D>() : nullptr;
    if (EnterTrigger) {
        EnterTrigger->EnterEvent().Add(this, &OnTriggerEnterExitRunExecutor::HandleEnter);
    }
    ExitTrigger = ExitExecutor ? GetComponent<IOnTriggerExit2D>() : nullptr;
    if (ExitTrigger) {
        ExitTrigger->ExitEvent().Add(this, &OnTriggerEnterExitRunExecutor::HandleExit);
    }
}

void OnTriggerEnterExitRunExecutor::HandleEnter(Collider& other) {
    // A limit of 1 lets only the first entry through, 0 lets none and -1 lets all. The count goes
    // up before the run starts, so an entry that the run itself causes already meets the new
    // count.
    if (EnterRunCount < 0 || EnterCount < EnterRunCount) {
        ++EnterCount;
        RunFor(other, *EnterExecutor);
    }
}

void OnTriggerEnterExitRunExecutor::HandleExit(Collider& other) {
    if (ExitRunCount < 0 || ExitCount < ExitRunCount) {
        ++ExitCount;
        RunFor(other, *ExitExecutor);
    }
}

void OnTriggerEnterExitRunExecutor::RunFor(Collider& other, IExecutor& executor) {
    // Exits are still reported while the scene of a finished battle is taken down.
    if (Battle::Active) {
        // The position is that of this trigger, not of the unit that crossed it. The run gets no
        // evaluation context, weapon or statistics name.
        executor.Run(New<ExecutorContext>(OwnerOf(other), GetTransform().Position2D()));
    }
}

}
