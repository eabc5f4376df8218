#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// Marks a part of the screen that speech bubbles keep clear of while it shows: a button at the screen's edge, which
/// they slide beside, or a row of buttons or counters along its top, which they stay below.
class BubbleKeepOut final : public Component {
public:
    bool Above = false;  ///< The bubbles stay below it rather than slide beside it.

    /// Where the marked parts that show lie on the screen, in pixels from the bottom left: those above the bubbles, or
    /// those beside them.
    static std::vector<Rect> ScreenRects(bool above);
    /// How far to move a box up (down when negative) so that, `margin` apart, its top stays under the screen's top and
    /// under each of the areas above it across its width.
    static float ShiftBelow(const Rect& box, const std::vector<Rect>& ceilings, float screenTop, float margin);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    static std::vector<BubbleKeepOut*>& Marked();
};

}
