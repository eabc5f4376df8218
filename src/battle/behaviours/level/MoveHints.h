#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

/// A hint that vanishes as soon as the hero starts or stops moving.
class DestroyWhenHeroMove final : public Component {
private:
    void WhenStarted() override;

    void HandleMoveStatusChanged();
};

/// Frees the hero before the wave, and shows a hint whenever he stands still, until he has gone far enough in one move.
class HeroMoveTutorial final : public Component {
public:
    Handle<SceneObject> Tutoiral;
    float Distance = 0.0f;
    Vector2 HeroPosition;  ///< Where the last move began.
    bool Moving = false;

    void OnStartMove();
    void OnStopMove();

private:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void HandleMoveStatusChanged(bool moving);
    bool HasGoneFarEnough() const;
};

}
