#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

namespace engine {

class Camera;
class SceneObject;

enum class PointerButton { Left, Right, Middle };

/// A graphic under a screen point.
struct RaycastResult {
    Handle<SceneObject> Target;
    Handle<engine::Camera> Camera;  ///< Empty in an overlay.
};

/// What a finger or the mouse is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;                   ///< The movement in this frame.
    Vector2 ScrollDelta;             ///< Wheel notches; y is positive away from the player.
    Handle<Camera> PressCamera;      ///< Of the canvas that was pressed; empty for an overlay.
    Handle<SceneObject> RawPressed;  ///< The graphic that was hit by the press.
    Handle<SceneObject> Pressed;     ///< The object at or above it that took the press.
    Handle<SceneObject> Dragged;     ///< The object that took the drag.
    bool EligibleForClick = false;
    bool UsesDragThreshold = true;  ///< Clear it in OnPotentialDrag to drag from the first pixel.
    int ClickCount = 0;
};

// An event goes to the nearest object, at or above the graphic that was hit, with a running component that handles it.

class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press: when the pointer lifts, or when another object takes it as a drag.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag by another in between.
class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler : public virtual Object {
public:
    /// On a press, before any movement.
    virtual void OnPotentialDrag(PointerEvent& event) {}
    /// False leaves the drag to a handler further up, as a horizontal list does with a vertical one.
    virtual bool AcceptsDrag(const PointerEvent& event) { return true; }
    virtual void OnBeginDrag(PointerEvent& event) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& event) {}
};

class IScrollHandler : public virtual Object {
public:
    /// False leaves the wheel to a handler further up.
    virtual bool OnScroll(PointerEvent& event) = 0;
};

/// Told when its object becomes, or stops being, the selected one.
class ISelectHandler : public virtual Object {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}
