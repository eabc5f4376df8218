/*
 * Notes the frame of arming and deactivates its object on the first pointer release seen after the
 * delay.
 */
#include "presentation/widgets/scene/DisableOnGlobalTap.h"

#include "engine/input/Pointer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(DisableOnGlobalTap, Component) {
    FIELD(FrameDelay);
    METHOD(ReArm);
}

void DisableOnGlobalTap::ReArm() {
    _frame = Time::FrameCount();
}

void DisableOnGlobalTap::WhenEnabled() {
    ReArm();
}

void DisableOnGlobalTap::EachFrame() {
    // Armed in frame 10 with a delay of 0, it first reacts in frame 11.
    if (Time::FrameCount() > _frame + FrameDelay && Pointer::WasReleased()) {
        SetActive(false);
    }
}

}
