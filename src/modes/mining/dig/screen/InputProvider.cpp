/*
 * Translates the engine's pointer callbacks into events that carry only the position.
 */
#include "modes/mining/dig/screen/InputProvider.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(InputProvider, Component) {}

void InputProvider::OnPointerDown(engine::PointerEvent& event) {
    OnPointerDownEvent.Raise(event.Position);
}

void InputProvider::OnPointerUp(engine::PointerEvent& event) {
    OnPointerUpEvent.Raise(event.Position);
}

void InputProvider::OnPotentialDrag(engine::PointerEvent& event) {
    event.UsesDragThreshold = false;
}

// Moves come from drag callbacks, so a pointer that hovers without being pressed raises no move
// event.
void InputProvider::OnDrag(engine::PointerEvent& event) {
    OnPointerMoveEvent.Raise(event.Position);
}

}
