#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content within a viewport by dragging, flinging and the wheel. It clips the viewport and catches
/// pointers on it by itself. A drag across its direction goes to the scroll view around it.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    Handle<RectTransform> Content;   ///< Only a RecyclingList may leave it out.
    Handle<RectTransform> Viewport;  ///< Optional: its own rectangle.
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    float Deceleration = 0.135f;    ///< The share of a fling's speed that is left after a second.
    float Elasticity = 0.1f;        ///< Seconds that springing back roughly takes.
    float WheelStep = 140;          ///< Units a notch.
    Vector2 Velocity;               ///< Of the content, in units a second.
    Event<Vector2> OnValueChanged;  ///< With the normalised position, late in a frame in which the content moved.

    RectTransform& ViewRect() const;
    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Pending layout is done first.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return _isDragging; }
    /// Moves the content just far enough to show an element inside it.
    void ScrollIntoView(const RectTransform& element);

    virtual void CheckContent() const;

    void OnPotentialDrag(PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool OnScroll(PointerEvent& event) override;

protected:
    /// An override calls these.
    void WhenCreated() override;
    void WhenDisabled() override;
    /// Late in every frame, after the content has moved.
    virtual void AfterScrolling() {}

private:
    void EachLateFrame() override;
    /// In the viewport's space, and never smaller than the viewport.
    Rect ContentBounds() const;
    Vector2 CurrentPosition() const;
    /// The move that would bring the content back within its ends after `move`.
    Vector2 Correction(Vector2 move = {}) const;
    Vector2 AlongScrollAxes(Vector2 vector) const;
    void MoveContent(Vector2 move);
    void Coast(float deltaTime);
    float CoastAlong(float correction, float& speed, float deltaTime) const;

    bool _isDragging = false;
    int _dragPointer = 0;
    Vector2 _dragStart;
    Vector2 _contentAtDragStart;
    Vector2 _lastContentPosition;
};

}
