/*
 * Translates collider contacts into a list of units and calls to one handler. Entries and exits
 * are matched through the UnitRigidbody on the other collider, and a collider without one is
 * ignored.
 */
#include "battle/units/unit/MonoUnitsTrigger.h"

#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/object/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

DESCRIBE(MonoUnitsTrigger, Component) {}

void MonoUnitsTrigger::SetTriggerHandler(Handle<IHandler> handler) {
    // Swapped before any call, so that an exit caused by a handler during the loop already reaches
    // the new one. For each unit the new handler's entry comes before the old one's exit.
    const Handle<IHandler> previous = std::exchange(TriggerHandler, handler);
    // A copy, since a handler may remove the unit that it is told of, which then leaves the trigger.
    for (const Handle<Unit>& unit : std::vector(Targets)) {
        if (handler && unit) {
            handler->TriggerEnter(*unit);
        }
        if (previous) {
            previous->TriggerExit(unit.Get());
        }
    }
}

// Empties the trigger silently: the handler gets no exits for the units still inside.
void MonoUnitsTrigger::ReturnToPool() {
    Tweens::Kill(GetTransform());
    Targets.clear();
    TriggerHandler = {};
    SetEnabled(true);
}

void MonoUnitsTrigger::HandleEnter(Collider& other) {
    const Handle<UnitRigidbody> body = IsActiveAndEnabled() ? other.GetComponent<UnitRigidbody>() : nullptr;
    if (!body) {
        return;
    }
    if (!body->Unit) {
        Log::Error("Rigitbody without unit " + body->GetSceneObject().Name());
        return;
    }
    Targets.push_back(body->Unit);
    if (TriggerHandler) {
        TriggerHandler->TriggerEnter(*body->Unit);
    }
}

void MonoUnitsTrigger::HandleExit(Collider& other) {
    const Handle<UnitRigidbody> body = other.GetComponent<UnitRigidbody>();
    if (!body) {
        return;
    }
    // Takes out one entry only. A unit with two colliders inside is listed twice and remains a
    // target until the second has left.
    CollectionExtensions::RemoveFirst(Targets, body->Unit);
    if (TriggerHandler) {
        TriggerHandler->TriggerExit(body->Unit.Get());
    }
}

}
