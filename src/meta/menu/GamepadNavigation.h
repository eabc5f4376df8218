#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

struct Bitmap;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
struct PointerEvent;

}

namespace game {

/// Lets a game controller drive the whole touch interface: it keeps one control of the top window in focus, moves the
/// focus by direction, keeps it in view in its list, presses it with the south button, and frames it with a pulsing
/// border. A touch or a move of the mouse hands the interface back to the pointer. One lives for the whole run.
class GamepadNavigation final : public Component {
public:
    static constexpr float StickThreshold = 0.5f;
    static constexpr float MouseMoveThreshold = 4.0f;  ///< Against the squared movement of a frame.
    static constexpr float RepeatDelay = 0.35f;
    static constexpr float RepeatRate = 0.12f;
    static constexpr float OffAxisPenalty = 2.0f;
    static constexpr float EdgeMarginShare = 0.15f;
    static constexpr float PageShare = 0.5f;
    static constexpr float FreeScrollSpeed = 1.5f;  ///< Viewports a second at full deflection.
    static constexpr float HighlightPadding = 6.0f;
    static constexpr int FrameTextureSize = 32;
    static constexpr int FrameThickness = 5;
    static constexpr std::size_t RememberedRootsLimit = 32;
    static constexpr int VirtualPointerId = -100;

    static inline bool GamepadMode = false;

    std::unordered_map<uint64_t, Handle<SceneObject>> LastFocusedByRoot;
    std::vector<Handle<SceneObject>> Targets;
    Handle<SceneObject> Focused;
    Handle<SceneObject> Pressed;
    Vector2 HeldDirection;
    float NextRepeatTime = 0.0f;
    Handle<SceneObject> Highlight;
    Handle<Image> HighlightImage;

    /// At each start of the game.
    static void Create();
    /// Keeps the frame on the control that a tutorial points at, for as long as its overlay stands; moves do nothing
    /// meanwhile, and the south button presses that control.
    static void Guide(const Handle<SceneObject>& control, const Handle<SceneObject>& overlay);
    /// Ends the guidance to that control, if it still stands.
    static void EndGuide(const Handle<SceneObject>& control);

    /// The top window: the message box, the modal window, the popup or a marked window, by their canvases' order.
    static Handle<SceneObject> FindTopRoot();
    static bool IsTarget(const Handle<SceneObject>& element, const Handle<SceneObject>& root);
    static std::optional<Rect> TryGetScreenRect(const SceneObject& element);
    /// The pad, else the left stick, snapped to one axis; a tie goes to the vertical.
    static Vector2 ReadDirection();
    /// A move prefers what lies ahead and close to the line of the move.
    static float DirectionScore(Vector2 from, Vector2 to, Vector2 direction);
    /// A square of transparent white inside an opaque white border, as wide as the frame's edge.
    static Bitmap CreateFramePicture();
    /// The frame's picture, nine-sliced just outside its border, so that the border keeps its width at any size.
    static Ref<Sprite> CreateFrameSprite();

private:
    static inline Handle<SceneObject> GuidedControl;
    static inline Handle<SceneObject> GuideOverlay;

    /// The guided control while it and its overlay are active and it takes presses.
    static Handle<SceneObject> Guided();
    bool UpdateInputMode();
    static bool IsActuated();
    void CollectTargets(const Handle<SceneObject>& root);
    Handle<SceneObject> FindFallback(const Handle<SceneObject>& root);
    Handle<SceneObject> FindInDirection(const Handle<SceneObject>& root, Vector2 direction);
    void SetFocus(const Handle<SceneObject>& target, const Handle<SceneObject>& root);
    void Remember(const Handle<SceneObject>& root, const Handle<SceneObject>& target);
    void HandleMove(const Handle<SceneObject>& root);
    void HandleFreeScroll(const Handle<SceneObject>& root);
    void HandleSubmit();
    void ReleasePressed(bool click);
    void Reset();
    static PointerEvent CreatePointerEvent(const Handle<SceneObject>& target);
    static void ScrollPage(const Handle<SceneObject>& from, Vector2 direction);
    static Handle<ScrollView> FindScroll(const Handle<SceneObject>& from, Vector2 direction);
    /// The list's viewport, else the list's own rectangle.
    static const RectTransform& GetViewport(const ScrollView& scroll);
    /// The centre of the window on the screen, or of the screen without one.
    static Vector2 RootScreenCenter(const Handle<SceneObject>& root);
    static void MoveContent(ScrollView& scroll, Vector2 delta);
    static void ScrollIntoView(const SceneObject& target);
    static bool IsVisibleInScroll(const SceneObject& element, const Rect& rect);
    void CreateHighlight();
    void UpdateHighlight();
    void SetHighlightVisible(bool visible);

    void WhenCreated() override;
    void EachFrame() override;
    void EachLateFrame() override;
};

/// Marks the control that a window focuses first when it remembers none.
class GamepadDefaultFocus final : public Component {};

}
