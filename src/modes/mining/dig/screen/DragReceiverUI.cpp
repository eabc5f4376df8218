/*
 * Relays the engine's three drag callbacks to subscribers as events, each carrying the same
 * pointer event that the engine passed in.
 */
#include "modes/mining/dig/screen/DragReceiverUI.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DragReceiverUI, Component) {}

void DragReceiverUI::OnBeginDrag(engine::PointerEvent& event) {
    OnBeginDragEvent.Raise(event);
}

void DragReceiverUI::OnDrag(engine::PointerEvent& event) {
    OnDragEvent.Raise(event);
}

void DragReceiverUI::OnEndDrag(engine::PointerEvent& event) {
    OnEndDragEvent.Raise(event);
}

}
