#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
struct Finger;
}

namespace game {

/// Turns the idle-miner scene's touches into scrolls of the mine and taps on its objects. One finger is followed at a
/// time, and a touch that starts on the screens is left to them. A finger that travels ScrollThreshold pixels scrolls;
/// any other is a tap, which goes to the registered receiver: a drop before the object under it.
class IdleMinerInput final : public Component {
public:
    enum class GestureType { Tap = 0, Scroll = 1 };

    float ScrollThreshold = 10.0f;  ///< Screen pixels.

    GestureType CurrentGesture() const { return _gesture; }
    void ProcessTap(Vector2 screenPosition);
    static bool IsInsideScreen(Vector2 screenPosition);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    std::optional<int> _currentFinger;
    Vector2 _startPosition;
    GestureType _gesture = GestureType::Tap;
};

}
