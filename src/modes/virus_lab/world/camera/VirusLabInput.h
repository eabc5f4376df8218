#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
struct Finger;
}

namespace game {

class VirusLabCamera;

/// Turns the lab scene's touches into taps and drags while the scrolling input mode is on. One finger is followed at a
/// time; touches on the screens are left to them. A finger that moves ScrollThreshold pixels drags the view, any other
/// touch is a tap that sends the hero along a grid path to the point under it.
class VirusLabInput final : public Component {
public:
    enum class GestureType { Tap = 0, Scroll = 1 };

    float ScrollThreshold = 20.0f;  ///< Screen pixels.
    bool IsActive = true;
    bool IsSubscribed = false;
    std::optional<int> CurrentFinger;
    GestureType CurrentGesture = GestureType::Tap;

    void SetInputActive(bool active);
    void ProcessTap(Vector2 screenPoint);
    static bool IsInsideScreen(Vector2 screenPoint);
    /// The active controller's launcher's camera, or none.
    Handle<VirusLabCamera> Camera() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vector2 _startPosition;

    void RefreshSubscription();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
};

}
