#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "modes/input/TapOrDragGesture.h"

#include <optional>
#include <vector>

namespace game {

class VirusLabCamera;

/// Turns the lab scene's touches into taps and drags while the scrolling input mode is on. One finger is followed at a
/// time; touches on the screens are left to them. A finger that moves ScrollThreshold pixels drags the view, any other
/// touch is a tap that sends the hero along a grid path to the point under it.
class VirusLabInput final : public Component, public TapOrDragGesture<VirusLabInput> {
public:
    enum class GestureType { Tap = 0, Scroll = 1 };

    float ScrollThreshold = 20.0f;  ///< Screen pixels.
    bool IsActive = true;
    bool IsSubscribed = false;
    std::optional<int> CurrentFinger;
    GestureType CurrentGesture = GestureType::Tap;
    engine::PointerEvent ClickData;                   ///< Reused by every test of a touch against the screens.
    std::vector<engine::RaycastResult> ClickResults;  ///< The screens' graphics under the last touch.

    void SetInputActive(bool active);
    /// Whether a touch at the screen point lands on the screens' graphics, and so belongs to them.
    bool IsOverUI(Vector2 screenPoint);
    void ProcessTap(Vector2 screenPoint);
    static bool IsInsideScreen(Vector2 screenPoint);
    /// The active controller's launcher's camera, or none.
    Handle<VirusLabCamera> Camera() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void RefreshSubscription();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
};

}
