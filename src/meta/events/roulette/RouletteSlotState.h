#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Animator;
}

namespace game {

/// The highlight state of one position of a roulette, played on the position's animator late in the frame, once a
/// frame, and only when it changed: "Deselected", "Selected", "FadeOut" or "Confirm".
class RouletteSlotState {
public:
    static inline const engine::AnimatorId Deselected = "Deselected";
    static inline const engine::AnimatorId Selected = "Selected";
    static inline const engine::AnimatorId FadeOut = "FadeOut";
    static inline const engine::AnimatorId Confirm = "Confirm";

    engine::AnimatorId PlayingAnimation;
    engine::AnimatorId DesiredAnimation = Deselected;

    void SetSelected(bool selected) { DesiredAnimation = selected ? Selected : Deselected; }
    void SetFadeOut() { DesiredAnimation = FadeOut; }
    void SetConfirm() { DesiredAnimation = Confirm; }
    /// Plays the desired state from its start when it differs from the playing one.
    void Apply(const Handle<engine::Animator>& animator);
};

}
