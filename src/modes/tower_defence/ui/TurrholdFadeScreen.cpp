/*
 * Runs a full-screen fade as waitable routines. Each frame the effect is advanced, and its
 * evaluate event resizes the mask along with it. Show and Hide only start the effect and wait for
 * its state, so they finish only while the component keeps being updated.
 */
#include "modes/tower_defence/ui/TurrholdFadeScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/widgets/ShowHideEffect.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdFadeScreen, Component) {
    FIELD(Screen);
    FIELD(MaskTransform).Optional();
    FIELD(PauseTime);
    FIELD(EffectTime);
    FIELD(MaskSizeCurve);
    FIELD(AlphaCurve);
    METHOD(HideImmediate);
}

void TurrholdFadeScreen::WhenCreated() {
    ShowHideEffect = New<game::ShowHideEffect>(EffectTime, Curve::Constant(0.0f, 1.0f, 1.0f), AlphaCurve);
    ShowHideEffect->SetTarget(Screen);
    ShowHideEffect->OnEvaluateEffect.Add(this, &TurrholdFadeScreen::EvaluateMaskSize);
    if (MaskTransform) {
        InitialSizeDelta = MaskTransform->SizeDelta();
    }
    // The screen starts inactive, which is what makes a Hide before the first Show end at once.
    Screen->GetSceneObject().SetActive(false);
}

void TurrholdFadeScreen::EachFrame() {
    ShowHideEffect->Update(Time::Delta());
}

Routine TurrholdFadeScreen::Show() {
    Screen->GetSceneObject().SetActive(true);
    ShowHideEffect->Show();
    while (ShowHideEffect->CurrentState() != ShowHideState::Visible) {
        co_yield NextFrame;
    }
}

Routine TurrholdFadeScreen::Hide() {
    if (!Screen->GetSceneObject().IsActiveSelf()) {
        co_return;
    }
    ShowHideEffect->Hide();
    while (ShowHideEffect->CurrentState() != ShowHideState::Invisible) {
        co_yield NextFrame;
    }
    // Only now, with the effect finished, may the object go; sooner would cut the fade short.
    Screen->GetSceneObject().SetActive(false);
}

Routine TurrholdFadeScreen::Pause() {
    co_yield WaitSeconds(PauseTime);
}

void TurrholdFadeScreen::HideImmediate() {
    ShowHideEffect->HideImmediate();
    Screen->GetSceneObject().SetActive(false);
}

void TurrholdFadeScreen::EvaluateMaskSize() {
    if (!MaskTransform) {
        return;
    }
    // The clamp keeps an overshooting curve within zero and the initial size. A curve value of
    // 0.75 makes a 400-wide mask 300 wide.
    const float t = std::clamp(MaskSizeCurve.Evaluate(ShowHideEffect->NormalizedEffectTime()), 0.0f, 1.0f);
    MaskTransform->SetSizeDelta(InitialSizeDelta * t);
}

}
