/*
 * Passes an object's 2D trigger callbacks on to subscribers, filtered by an optional condition.
 * Each callback hands its event, its condition and the other collider to Relay, which asks
 * ICondition::Passes and raises the event only if that agrees. A new kind of filter needs just
 * another ICondition with its own IsMet, as ForLayers shows.
 */
#include "core/components/physics/Trigger2DDelegates.h"

#include "core/logging/Prof.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

using ICondition = OnTriggerEnterExit2DDelegate::ICondition;

void Relay(const Event<Collider&>& event, const Ref<ICondition>& condition, Collider& other) {
    if (ICondition::Passes(condition, other)) {
        event.Raise(other);
    }
}

}

DESCRIBE(OnTriggerEnterExit2DDelegate::ForLayers, OnTriggerEnterExit2DDelegate::ICondition) {
    FIELD(Layers);
}

DESCRIBE(OnTriggerEnterExit2DDelegate, Component, IOnTriggerEnter2D, IOnTriggerExit2D) {
    FIELD(Condition).Optional();
}

DESCRIBE(OnTriggerEnter2DDelegate, Component, IOnTriggerEnter2D) {
    FIELD(Condition).Optional();
}

DESCRIBE(OnTriggerExit2DDelegate, Component, IOnTriggerExit2D) {
    FIELD(Condition).Optional();
}

bool ICondition::Passes(const Ref<ICondition>& condition, Collider& other) {
    // Static and tested for null first, so callers can pass an unset condition without a check of
    // their own.
    return !condition || condition->IsMet(other);
}

bool OnTriggerEnterExit2DDelegate::ForLayers::IsMet(Collider& other) {
    // A mask without layers lets nothing through, unlike an unset condition.
    return Layers.Contains(other.Layer());
}

void OnTriggerEnterExit2DDelegate::WhenTriggerEntered(Collider& other) {
    static constexpr ProfMark ProfMarkerEnter{"BattleCB.TriggerEnterExitDelegate.Enter"};
    // The scope covers the condition's test as well as the handlers.
    const Prof::Scope scope = Prof::Start(ProfMarkerEnter);
    Relay(OnEnter, Condition, other);
}

void OnTriggerEnterExit2DDelegate::WhenTriggerExited(Collider& other) {
    static constexpr ProfMark ProfMarkerExit{"BattleCB.TriggerEnterExitDelegate.Exit"};
    const Prof::Scope scope = Prof::Start(ProfMarkerExit);
    // The condition is asked afresh on leaving. A collider whose layer changes while it is inside
    // can thus be reported as entering but not as leaving.
    Relay(OnExit, Condition, other);
}

void OnTriggerEnter2DDelegate::WhenTriggerEntered(Collider& other) {
    static constexpr ProfMark ProfMarker{"BattleCB.TriggerDelegate.Enter"};
    const Prof::Scope scope = Prof::Start(ProfMarker);
    Relay(OnEnter, Condition, other);
}

void OnTriggerExit2DDelegate::WhenTriggerExited(Collider& other) {
    Relay(OnExit, Condition, other);
}

}
