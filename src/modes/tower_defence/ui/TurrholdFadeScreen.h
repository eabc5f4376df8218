#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}

namespace game {

class ShowHideEffect;

/// The full-screen fade of the tower-defence scene: the screen turns opaque while a hole in its middle shrinks to
/// nothing, and the reverse. The scene's flows wait on its routines while they swap what lies behind it.
class TurrholdFadeScreen final : public Component {
public:
    Handle<CanvasGroup> Screen;           ///< Covers the whole screen.
    Handle<RectTransform> MaskTransform;  ///< The hole, whose size follows MaskSizeCurve.
    float PauseTime = 0.5f;               ///< Seconds that Pause waits.
    float EffectTime = 0.2f;              ///< Seconds of one show or hide.
    Curve MaskSizeCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Curve AlphaCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<game::ShowHideEffect> ShowHideEffect;  ///< Made when the component is created.
    Vector2 InitialSizeDelta;                  ///< The mask's size at creation.

    /// Ends when the screen is opaque.
    Routine Show();
    /// Ends when the screen is clear and its object hidden; at once when it was not shown.
    Routine Hide();
    /// Waits PauseTime seconds.
    Routine Pause();
    void HideImmediate();
    void EvaluateMaskSize();

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}
