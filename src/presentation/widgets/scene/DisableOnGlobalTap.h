#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Deactivates its object when the next touch ends, wherever on the screen that is.
class DisableOnGlobalTap final : public Component {
public:
    int FrameDelay = 0;  ///< Frames after arming in which touches are ignored.

    /// Starts the wait anew, as enabling does.
    void ReArm();

private:
    void WhenEnabled() override;
    void EachFrame() override;

    int _frame = 0;
};

}
