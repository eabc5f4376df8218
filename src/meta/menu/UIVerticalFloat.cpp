/*
 * Moves a UI element along a sine wave by adding each frame's time to a running total and writing
 * an offset from the position noted at creation.
 */
#include "meta/menu/UIVerticalFloat.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace game {

DESCRIBE(UIVerticalFloat, Component) {
    FIELD(amplitude);
    FIELD(speed);
    FIELD(_alignedToBottom);
}

void UIVerticalFloat::WhenCreated() {
    rectTransform = &GetRectTransform();
    // Read once: EachFrame writes from this point, so a position set elsewhere later is
    // overwritten.
    startPosition = rectTransform->AnchoredPosition();
}

void UIVerticalFloat::EachFrame() {
    _time += Time::Delta();
    float wave = std::sin(_time * speed);
    if (_alignedToBottom) {
        // Shifts the sine from -1..1 to 0..2, so an amplitude of 20 gives offsets of 0 to 40
        // instead of -20 to 20.
        wave += 1.0f;
    }
    rectTransform->SetAnchoredPosition({startPosition.X, startPosition.Y + amplitude * wave});
}

}
