#pragma once

#include "engine/input/Finger.h"
#include "engine/math/Vector2.h"

namespace game {

/// One finger followed from touch to release and told apart as a tap or a drag of the view: a finger that moves
/// `ScrollThreshold` pixels from where it came down drags the camera, any other is a tap. The scene's input that
/// mixes it in keeps `CurrentFinger`, `CurrentGesture` (its `GestureType`, `Tap` or `Scroll`) and `ScrollThreshold`,
/// gives the camera to drag (`Camera`, which prepares, follows and finishes a drag) and handles the tap
/// (`ProcessTap`). It decides by itself which touches it accepts before calling `BeginGesture`.
template <class TInput>
class TapOrDragGesture {
protected:
    /// Follows the finger as a tap, and readies the camera in case it becomes a drag.
    void BeginGesture(const engine::Finger& finger) {
        TInput& input = Input();
        input.CurrentFinger = finger.Id;
        _startPosition = finger.Position;
        input.CurrentGesture = TInput::GestureType::Tap;
        if (const auto camera = input.Camera()) {
            camera->PrepareForScrolling(finger.Position);
        }
    }

    /// Turns the tap into a drag once it has moved far enough, and drags the view from then on.
    void FollowGesture(const engine::Finger& finger) {
        TInput& input = Input();
        if (!IsFollowed(finger)) {
            return;
        }
        const auto camera = input.Camera();
        if (input.CurrentGesture == TInput::GestureType::Tap) {
            if ((finger.Position - _startPosition).Magnitude() < input.ScrollThreshold) {
                return;
            }
            input.CurrentGesture = TInput::GestureType::Scroll;
            if (camera) {
                camera->SetScrollingCameraActive();
            }
        }
        if (camera) {
            camera->ProcessScrolling(finger.Position);
        }
    }

    /// Lets the finger go: a drag runs on with the camera's inertia, a tap that was not cancelled is handled.
    void EndGesture(const engine::Finger& finger) {
        TInput& input = Input();
        if (!IsFollowed(finger)) {
            return;
        }
        input.CurrentFinger.reset();
        if (const auto camera = input.Camera()) {
            camera->OnFinishScrolling();
        }
        if (input.CurrentGesture == TInput::GestureType::Tap && !finger.Cancelled) {
            input.ProcessTap(finger.Position);
        }
    }

private:
    bool IsFollowed(const engine::Finger& finger) const {
        const TInput& input = static_cast<const TInput&>(*this);
        return input.CurrentFinger && *input.CurrentFinger == finger.Id;
    }

    TInput& Input() { return static_cast<TInput&>(*this); }

    Vector2 _startPosition;
};

}
