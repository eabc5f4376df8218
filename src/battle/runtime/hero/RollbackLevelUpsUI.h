#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Slider;
}

namespace game {

class AnimationPlayer;
class AnimationSequence;
class BattleRollbackChainLevelUps;

/// The rollback chain's energy bar, which reveals the earned level-ups one at a time. Other modes have none.
class RollbackLevelUpsUI final : public Component {
public:
    Handle<Slider> ProgressSlider;
    float SmoothTime = 0.25f;
    Handle<AnimationPlayer> RollbackChainLevelUpTemplate;  ///< The token; it has an animation "Reveal".
    Curve HighlightCurve;                                  ///< The glow's alpha, over the progress from 0 to 1.
    Curve HighlightSpeedCurve;                             ///< The speed of its animation, likewise.
    Handle<CanvasGroup> Highlight;
    Handle<AnimationPlayer> HighlightAnimationHolder;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void SetUp();
    void ShowProgress(float progress);
    void RevealNext(BattleRollbackChainLevelUps& levelUps);

    Ref<AnimationSequence> _highlightAnimation;
    float _currentVelocity = 0.0f;
    bool _isSetUp = false;
};

}
