/*
 * Tracks the enabled markers in one static list, reports their visible screen rectangles, and
 * computes how far a box must drop to clear those above it.
 */
#include "presentation/widgets/BubbleKeepOut.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace game {

DESCRIBE(BubbleKeepOut, Component) {
    FIELD(Above).Optional();
}

std::vector<Rect> BubbleKeepOut::ScreenRects(bool above) {
    std::vector<Rect> rects;
    for (const BubbleKeepOut* marked : Marked()) {
        if (marked->Above != above) {
            continue;
        }
        if (const std::optional<Rect> rect = engine::CanvasSpace::VisibleRect(marked->GetTransform())) {
            rects.push_back(*rect);
        }
    }
    return rects;
}

float BubbleKeepOut::ShiftBelow(const Rect& box, const std::vector<Rect>& ceilings, float screenTop, float margin) {
    float top = screenTop - margin;
    for (const Rect& ceiling : ceilings) {
        const bool across = ceiling.X < box.XMax() && ceiling.XMax() > box.X;
        // Areas that only touch the box's side do not count, nor do those its top stays at least a
        // margin below.
        if (across && box.YMax() > ceiling.Y - margin) {
            top = std::min(top, ceiling.Y - margin);
        }
    }
    // With a margin of 10, a screen top of 1000 and a ceiling at 900 across the box, a box top at
    // 950 gives 890 - 950 = -60. The result is never positive, so a box is not raised.
    return std::min(0.0f, top - box.YMax());
}

void BubbleKeepOut::WhenEnabled() {
    Marked().push_back(this);
}

void BubbleKeepOut::WhenDisabled() {
    std::erase(Marked(), this);
}

std::vector<BubbleKeepOut*>& BubbleKeepOut::Marked() {
    static std::vector<BubbleKeepOut*> marked;
    return marked;
}

}
