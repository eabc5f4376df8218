#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

/// Moves a view along its local x from one value to another and back, eased like any tween. Its animation plays the
/// same one again for a later shot, so that a shot makes no tween of its own.
class RecoilTween final : public Tween {
public:
    RecoilTween() : Tween(0.0f) {}

    /// Starts it from the beginning: from, to and back in twice the seconds given.
    void Play(Handle<Transform> view, float from, float to, float seconds);
    /// Whether the tween runner has let go of it, so that it may play again.
    bool IsIdle() const { return _idle; }

private:
    void Show(int loop, float progress) override;
    void Release() override;

    Handle<Transform> _view;
    float _from = 0.0f;
    float _to = 0.0f;
    bool _idle = true;
};

}
