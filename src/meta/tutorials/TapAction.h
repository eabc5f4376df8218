#pragma once

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "meta/tutorials/ObjectLocators.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class Button;

}

namespace engine {

class Image;

}

namespace game {

namespace GameActions {

/// Tells whether a target has stopped moving on screen between two tap attempts.
class RectSettleWatcher final {
public:
    static constexpr float Tolerance = 0.2f;  ///< Screen pixels.

    std::array<Vector3, 4> Corners{};
    std::array<Vector3, 4> Previous{};
    bool HasPrevious = false;

    /// Never on the first call: settled once no corner moved more than Tolerance since the call before.
    bool IsSettled(const Handle<SceneObject>& target);
    static void FillScreenCorners(const SceneObject& target, std::array<Vector3, 4>& corners);
};

/// The debug overlay that marks each scripted tap on screen. Off unless someone turns it on.
class TapVisualService final {
public:
    static inline bool Enabled = false;
    static inline float Duration = 0.5f;     ///< Seconds a marker shows.
    static inline float VisualDelay = 0.0f;  ///< Seconds of real time between the marker and the click.

    static void Show(Vector2 point);
    static void ShowFailed(Vector2 point);
    static void ShowAtElement(const SceneObject& object, Vector2 relativePosition);

private:
    static void CreateMarker(Vector2 point, float duration, bool failed);
};

/// A shrinking, fading square over a tap point, white for a tap and red for a failed one, with a black dot at its
/// centre. It destroys itself when its time is up.
class TapVisualMarker final : public engine::Component {
public:
    Vector2 Position;
    double EndTime = 0.0;  ///< Real time.
    float MarkerDuration = 0.5f;
    bool IsFailed = false;

    Handle<engine::Image> Square;
    Handle<engine::Image> Dot;

private:
    void EachFrame() override;
};

/// Finds a UI element, waits until it stands still and uncovered under the tap point, and clicks it.
class TapAction final : public IEnumeratorPlayAction {
public:
    static constexpr float SettleDelay = 0.2f;  ///< Seconds of real time between tap attempts.

    TapAction() = default;
    explicit TapAction(Ref<ObjectLocators::ISceneObjectLocator> locator) : Locator(std::move(locator)) {}
    explicit TapAction(Ref<UIObjectLocators::IButtonLocator> buttonLocator) : ButtonLocator(std::move(buttonLocator)) {}
    explicit TapAction(std::string path);

    Ref<ObjectLocators::ISceneObjectLocator> Locator;  ///< Used when ButtonLocator is not set.
    Ref<UIObjectLocators::IButtonLocator> ButtonLocator;
    float DelayBefore = 0.0f;  ///< Seconds of real time.
    float DelayAfter = 0.1f;
    bool WaitInteractable = false;
    bool UseButtonOnClick = false;  ///< Runs the button's listeners instead of a pointer click.
    float Timeout = 10.0f;          ///< Seconds of real time to find the target, and again for the tap to land.
    Vector2 RelativeClickPosition = {0.5f, 0.5f};

    Routine Play() const override;

    static Vector2 GetScreenPosition(const SceneObject& object, Vector2 relativePosition);
    static Handle<SceneObject> RaycastUI(Vector2 screenPoint);
    static bool IsTargetOrChild(const SceneObject& target, const Handle<SceneObject>& hit);
    static Vector2 GetRelativeClickPosition(const SceneObject& object, Vector2 screenPoint);

private:
    /// Reused by every raycast, cleared before each.
    static std::vector<RaycastResult>& RaycastResults();

    /// One look for the target; false to look again next frame.
    bool TryFind(Handle<SceneObject>& target, Handle<Button>& button) const;
    bool TryFindButton(Handle<SceneObject>& target, Handle<Button>& button) const;
    bool TryFindObject(Handle<SceneObject>& target, Handle<Button>& button) const;
    std::string LocatorName() const;
    static std::string RaycastFailure(const SceneObject& target, const Handle<SceneObject>& hit, bool onTarget,
                                      Vector2 point);
    void Click(const Handle<SceneObject>& target, const Handle<Button>& button, Vector2 point) const;
};

}

}
