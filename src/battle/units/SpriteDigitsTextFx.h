#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteDigitsText;

/// Makes a number rise and fade, in frame time, whenever it is enabled. Each of the three targets is optional.
class SpriteDigitsTextFx final : public Component {
public:
    Handle<Transform> MoveTarget;
    float MoveDuration = 0.5f;
    Vector3 MoveOffset = {0.0f, 1.0f, 0.0f};
    Handle<SpriteDigitsText> FadeTarget;
    float FadeDelay = 0.2f;
    float FadeDuration = 0.3f;
    Handle<SpriteRenderer> FadeBack;  ///< A backdrop that pops in, and fades with the text.
    float BackAppearDuration = 0.15f;

    void Reset();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    bool HasMove() const { return MoveTarget && MoveDuration > 0.0f; }
    bool HasFade() const { return FadeTarget && FadeDuration > 0.0f; }
    bool HasBack() const { return static_cast<bool>(FadeBack); }
    float FadeEndTime() const { return FadeDelay + FadeDuration; }

    /// From 0 until the delay has passed, to 1.
    float FadeProgress(bool fadeDone) const;
    void ShowBack(float scale, float alpha);

    Vector3 _moveStartPos;
    Vector3 _backStartScale;
    Color _fadeStartColor;
    float _elapsed = 0.0f;
    bool _done = false;
};

}
