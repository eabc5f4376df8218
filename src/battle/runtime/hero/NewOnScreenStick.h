#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
struct Finger;
}

namespace game {

/// A stick that appears wherever a finger lands beside the UI. It measures in its parent's rectangle.
class NewOnScreenStick final : public Component {
public:
    Handle<RectTransform> Panel;  ///< The base.
    Handle<RectTransform> Stick;  ///< The knob.
    float MovementRange = 50.0f;  ///< How far the knob goes, in the parent's units.
    Vector2 Direction;            ///< No longer than 1.

    /// Replaces the one receiver of changes of the direction.
    void SetCallback(std::function<void(Vector2)> receiver) { _onDirectionChanged = std::move(receiver); }

    void CheckContent() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleFingerDown(const Finger& finger);
    void HandleFingerMove(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    std::optional<Vector2> LocalPointOf(const Finger& finger) const;
    void Show(bool shown);
    void Release();
    void Report() const;

    Vector2 _pointerDownPos;
    std::function<void(Vector2)> _onDirectionChanged;
    std::optional<int> _currentFinger;
    std::vector<RaycastResult> _clickResults;
};

}
