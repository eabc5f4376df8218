/*
 * Drives its rectangle's vertical offset with a sine wave over a clock that wraps at Time.
 */
#include "meta/menu/NotificationMove.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>

namespace game {

DESCRIBE(NotificationMove, Component) {
    FIELD(Radius);
    FIELD(Time);
}

void NotificationMove::WhenCreated() {
    ThisRt = &GetRectTransform();
}

void NotificationMove::EachFixedStep() {
    CurrentTime += engine::Time::FixedStep;
    if (CurrentTime >= Time) {
        // Subtracting keeps the excess over a full cycle, so the rhythm does not drift. A quarter
        // of the default cycle, 0.3 seconds, gives the full offset of 6.
        CurrentTime -= Time;
    }
    const float phase = 2.0f * std::numbers::pi_v<float> * CurrentTime / Time;
    ThisRt->SetAnchoredPosition({0.0f, Radius * std::sin(phase)});
}

}
