#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// Marks a part of the lab's screen that the speech bubbles of the world keep clear of while it shows: a button at its
/// edge, which they slide beside, or a counter along its top, which they stay below.
class VirusLabBubbleKeepOut final : public Component {
public:
    bool Above = false;  ///< The bubbles stay below it rather than slide beside it.

    /// Where the marked parts that show lie on the screen, in pixels from the bottom left: those above the bubbles, or
    /// those beside them.
    static std::vector<Rect> ScreenRects(bool above);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    static std::vector<VirusLabBubbleKeepOut*>& Marked();
};

}
