/*
 * Declares a component that turns drag callbacks into events, so that other objects can follow a
 * drag without implementing the handler themselves.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

/// Passes on the drags that begin on its object, unchanged.
class DragReceiverUI final : public Component, public engine::IDragHandler {
public:
    // Listeners receive a const reference, so they can read the drag but not change it.
    Event<const engine::PointerEvent&> OnBeginDragEvent;
    Event<const engine::PointerEvent&> OnDragEvent;
    Event<const engine::PointerEvent&> OnEndDragEvent;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
};

}
