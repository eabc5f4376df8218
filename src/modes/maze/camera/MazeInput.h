#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "modes/input/TapOrDragGesture.h"

#include <optional>

namespace game {

class MazeCamera;

/// Turns the maze scene's touches into taps and drags. One finger is followed at a time; a touch that starts on the
/// screens is left to them. A touch that moves ScrollThreshold pixels becomes a drag of the camera, any other is a tap
/// that sends the hero to the object or the cell under it.
class MazeInput final : public Component, public TapOrDragGesture<MazeInput> {
    friend class TapOrDragGesture<MazeInput>;

public:
    enum class GestureType { Tap = 0, Scroll = 1 };

    float ScrollThreshold = 30.0f;  ///< Screen pixels.

    /// Raised when a new touch begins, also on the screens.
    static Event<> OnGestureStarted;

    void ProcessTap(Vector2 screenPosition);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    /// The active maze's camera, or none.
    Handle<MazeCamera> Camera() const;

    std::optional<int> CurrentFinger;
    GestureType CurrentGesture = GestureType::Tap;
};

}
