#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

/// The pointer surface over the field: passes on presses, moves and releases with their screen positions.
class InputProvider final : public Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
public:
    Event<Vector2> OnPointerDownEvent;
    Event<Vector2> OnPointerMoveEvent;
    Event<Vector2> OnPointerUpEvent;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    /// Moves are followed from the first pixel, without waiting for a drag threshold.
    void OnPotentialDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
};

}
