/*
 * Picks a canvas's balance between width and height from the screen's aspect ratio, by linear
 * interpolation between the two table entries around it. It runs on creation and on each enabling.
 */
#include "core/components/layout/AdaptiveCanvasScaler.h"

#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

DESCRIBE(AdaptiveCanvasScaler::Values) {
    FIELD(AspectRatio);
    FIELD(MatchWidthOrHeight);
}

DESCRIBE(AdaptiveCanvasScaler, Component) {
    FIELD(CanvasScaler).Optional();
    FIELD(Aspects);
}

void AdaptiveCanvasScaler::Refresh() {
    if (!CanvasScaler) {
        CanvasScaler = GetComponent<Canvas>();
    }
    CanvasScaler->MatchWidthOrHeight = MatchFor(Screen::Size().Y / Screen::Size().X);
    CanvasScaler->Scaling = CanvasScaling::Blend;
}

void AdaptiveCanvasScaler::CheckContent() const {
    if (Aspects.empty()) {
        Throw("Aspects needs an entry");
    }
}

void AdaptiveCanvasScaler::WhenCreated() {
    Refresh();
}

void AdaptiveCanvasScaler::WhenEnabled() {
    Refresh();
}

float AdaptiveCanvasScaler::MatchFor(float aspect) const {
    // Starting from the first entry means that a screen taller than all of them blends that entry
    // with itself.
    Values upper = Aspects.at(0);
    for (const Values& lower : Aspects) {
        if (lower.AspectRatio < aspect) {
            // With entries (2, 0) and (1, 1), an aspect of 1.5 gives a share of 0.5 and a match of
            // 0.5. This needs the ratios in descending order.
            const float share = Math::InverseLerp(lower.AspectRatio, upper.AspectRatio, aspect);
            return Math::Lerp(lower.MatchWidthOrHeight, upper.MatchWidthOrHeight, share);
        }
        upper = lower;
    }
    // Reached when the aspect is no greater than any ratio; the last entry then applies.
    return upper.MatchWidthOrHeight;
}

}
