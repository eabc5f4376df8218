/*
 * Turns the engine's collision callbacks into events that other code can subscribe to. Each
 * callback opens a profiling scope and raises its event inside it, passing the collision on
 * unfiltered.
 */
#include "core/components/physics/CollisionDelegates.h"

#include "core/logging/Prof.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(OnCollisionEnter2DDelegate, Component) {}

DESCRIBE(OnCollisionExit2DDelegate, Component) {}

DESCRIBE(OnCollisionStay2DDelegate, Component) {}

void OnCollisionEnter2DDelegate::WhenCollisionEntered(const Collision& collision) {
    static constexpr ProfMark ProfMarker{"BattleCB.CollisionDelegate.Enter"};
    // The scope needs a name: it then lasts until the method returns and so covers the handlers,
    // while a temporary would end before the event is raised.
    const Prof::Scope scope = Prof::Start(ProfMarker);
    OnEnter.Raise(collision);
}

void OnCollisionExit2DDelegate::WhenCollisionExited(const Collision& collision) {
    static constexpr ProfMark ProfMarker{"BattleCB.CollisionDelegate.Exit"};
    const Prof::Scope scope = Prof::Start(ProfMarker);
    OnExit.Raise(collision);
}

void OnCollisionStay2DDelegate::WhenCollisionStays(const Collision& collision) {
    static constexpr ProfMark ProfMarker{"BattleCB.CollisionDelegate.Stay"};
    const Prof::Scope scope = Prof::Start(ProfMarker);
    OnStay.Raise(collision);
}

}
