/*
 * Animates a number from elapsed time: the target moves by an offset, the text fades after a
 * delay, and the backdrop grows in and then follows the fade. The rest pose is saved once at
 * creation, and Reset returns to it at each enabling. EachFrame then works out every value from
 * _elapsed until both the move and the fade are done.
 */
#include "battle/units/SpriteDigitsTextFx.h"

#include "battle/units/SpriteDigitsText.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(SpriteDigitsTextFx, Component) {
    FIELD(MoveTarget).Optional();
    FIELD(MoveDuration);
    FIELD(MoveOffset);
    FIELD(FadeTarget).Optional();
    FIELD(FadeDelay);
    FIELD(FadeDuration);
    FIELD(FadeBack).Optional();
    FIELD(BackAppearDuration);
}

void SpriteDigitsTextFx::WhenCreated() {
    if (HasMove()) {
        _moveStartPos = MoveTarget->LocalPosition();
    }
    if (HasBack()) {
        _backStartScale = FadeBack->GetTransform().LocalScale();
    }
}

void SpriteDigitsTextFx::WhenEnabled() {
    Reset();
}

void SpriteDigitsTextFx::Reset() {
    _elapsed = 0.0f;
    _done = false;
    if (HasMove()) {
        MoveTarget->SetLocalPosition(_moveStartPos);
    }
    if (HasFade()) {
        // The last run left the text faded, so its colour is kept but its alpha goes back to 1.
        _fadeStartColor = FadeTarget->Color().WithAlpha(1.0f);
        FadeTarget->SetColor(_fadeStartColor);
    }
    ShowBack(0.0f, 0.0f);
}

void SpriteDigitsTextFx::EachFrame() {
    if (_done) {
        return;
    }
    _elapsed += Time::Delta();
    // A missing part counts as done, so it cannot hold up the end.
    const bool moveDone = !HasMove() || _elapsed >= MoveDuration;
    const bool fadeDone = !HasFade() || _elapsed >= FadeEndTime();
    const float alpha = 1.0f - FadeProgress(fadeDone);

    if (HasMove()) {
        // Held at 1 once done, so a long last frame does not overshoot the offset.
        MoveTarget->SetLocalPosition(_moveStartPos + MoveOffset * (moveDone ? 1.0f : _elapsed / MoveDuration));
    }
    if (HasFade() && _elapsed >= FadeDelay) {
        FadeTarget->SetColor(_fadeStartColor.WithAlpha(alpha));
    }
    // A duration of 0 never enters this branch, so nothing is divided by it.
    if (_elapsed < BackAppearDuration) {
        const float appeared = _elapsed / BackAppearDuration;
        ShowBack(appeared, appeared);
    } else {
        ShowBack(1.0f, alpha);
    }
    // Set after the end values have been applied, so the final frame still shows them.
    _done = moveDone && fadeDone;
}

float SpriteDigitsTextFx::FadeProgress(bool fadeDone) const {
    if (_elapsed < FadeDelay) {
        return 0.0f;
    }
    // With a delay of 0.2 and a duration of 0.3, an elapsed 0.35 gives 0.15 / 0.3 = 0.5.
    return fadeDone ? 1.0f : (_elapsed - FadeDelay) / FadeDuration;
}

void SpriteDigitsTextFx::ShowBack(float scale, float alpha) {
    if (HasBack()) {
        FadeBack->GetTransform().SetLocalScale(_backStartScale * scale);
        FadeBack->Color.A = alpha;
    }
}

}
