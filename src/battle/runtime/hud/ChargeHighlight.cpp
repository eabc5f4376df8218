/*
 * Turns one progress value into the alpha of a canvas group and the time scale of its animation,
 * each through its own curve. TakeHighlightAnimation has to run before ShowHighlight, which uses
 * the stored animation.
 */
#include "battle/runtime/hud/ChargeHighlight.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSequence.h"

namespace game {

DESCRIBE(ChargeHighlight) {
    FIELD(HighlightCurve);
    FIELD(HighlightSpeedCurve);
    FIELD(Highlight);
    FIELD(HighlightAnimationHolder);
}

void ChargeHighlight::TakeHighlightAnimation() {
    HighlightAnimation = HighlightAnimationHolder->GetAnimation("Default");
}

void ChargeHighlight::ShowHighlight(float progress) {
    Highlight->SetAlpha(HighlightCurve.Evaluate(progress));
    HighlightAnimation->SetTimeScale(HighlightSpeedCurve.Evaluate(progress));
}

}
