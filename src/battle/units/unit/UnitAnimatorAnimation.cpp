/*
 * Puts a figure's animator on the fixed step and pauses it by setting its speed to zero, keeping
 * the old speed for Resume.
 */
#include "battle/units/unit/UnitAnimatorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitAnimatorAnimation, Component) {
    FIELD(Animator).Optional();
}

void UnitAnimatorAnimation::WhenCreated() {
    if (!Animator) {
        Animator = GetComponent<engine::Animator>();
    }
    if (Animator) {
        Animator->UpdateMode = AnimatorUpdate::FixedStep;
    }
}

bool UnitAnimatorAnimation::IsPaused() const {
    return Animator && Animator->Speed == 0.0f;
}

void UnitAnimatorAnimation::Pause() {
    // A second Pause must not store the zero: after a speed of 1.5, Resume still brings back 1.5.
    if (Animator && !IsPaused()) {
        _prevSpeed = std::exchange(Animator->Speed, 0.0f);
    }
}

void UnitAnimatorAnimation::Resume() {
    if (IsPaused()) {
        Animator->Speed = _prevSpeed;
    }
}

}
