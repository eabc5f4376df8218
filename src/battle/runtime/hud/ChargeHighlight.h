#pragma once

#include "engine/math/Curve.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class AnimationPlayer;
class AnimationSequence;

/// The glow of something that fills up: the fuller, the brighter and the faster it pulses.
class ChargeHighlight {
public:
    Curve HighlightCurve;       ///< The glow's alpha, over the progress from 0 to 1.
    Curve HighlightSpeedCurve;  ///< The speed of its animation, likewise.
    Handle<CanvasGroup> Highlight;
    Handle<AnimationPlayer> HighlightAnimationHolder;
    Ref<AnimationSequence> HighlightAnimation;  ///< The holder's "Default", once it is taken.

protected:
    void TakeHighlightAnimation();
    void ShowHighlight(float progress);
};

}
