/*
 * Scrolls by shifting the content's anchored position, measured in the viewport's space. Drags and
 * the wheel work out a wanted move, Correction tells how far that would pass the ends, and
 * MoveContent applies the result. While a finger drags, EachLateFrame measures Velocity from the
 * content's movement; once it lets go, Coast uses that speed to fling the content or spring it
 * back. The same late step reports movement through OnValueChanged and then calls AfterScrolling,
 * whether or not anything moved.
 */
#include "engine/ui/ScrollView.h"

#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

#include <cmath>

namespace engine {

DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

DESCRIBE(ScrollView, Component) {
    FIELD(Content).Optional();
    FIELD(Viewport).Optional();
    FIELD(Horizontal);
    FIELD(Vertical);
    FIELD(Movement);
    FIELD(Inertia);
    FIELD(Deceleration);
    FIELD(Elasticity);
    FIELD(WheelStep);
}

namespace {

constexpr float SlowestSpeed = 10;
constexpr float CatchingSpeed = 600;  ///< A tap on content that is faster than this only stops it.
constexpr float SmallestOvershoot = 0.1f;
constexpr float SpeedResponse = 20;  ///< How quickly the measured speed follows the finger, per second.
constexpr float Stiffness = 0.55f;

/// How far the content follows a finger that has pulled it `overshoot` beyond its end.
float Stretch(float overshoot, float viewLength) {
    if (viewLength <= 0) {
        return 0;
    }
    // The content follows at about 0.55 of the pull at first, then ever less, and stays short of
    // the view's length. A pull of 400 in a view of 400 gives 400 * (1 - 1 / 1.55), about 142.
    return std::copysign(viewLength * (1 - 1 / (std::abs(overshoot) * Stiffness / viewLength + 1)), overshoot);
}

/// The least move that makes `outer` contain `inner`; the upper left corner wins when it cannot.
Vector2 MoveToContain(const Rect& outer, const Rect& inner) {
    const Vector2 low = inner.Min() - outer.Min();
    const Vector2 high = inner.Max() - outer.Max();
    // On x the move is capped at low, so left edges meet if the space is too small; on y it is at
    // least high, so top edges meet.
    return {std::min(low.X, std::max(0.0f, high.X)), std::max(high.Y, std::min(0.0f, low.Y))};
}

}

RectTransform& ScrollView::ViewRect() const {
    return Viewport ? *Viewport : GetRectTransform();
}

Vector2 ScrollView::NormalizedPosition() const {
    Layout::RebuildAll();
    return CurrentPosition();
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    const float change = NormalizedPosition().X - position;
    // Going from 0.25 to 0.5 with 1000 units of content in a view of 400 moves it by -0.25 * 600 =
    // -150, to the left. Positions outside 0 to 1 are not clamped.
    MoveContent({change * (ContentBounds().Width - ViewRect().Size().X), 0});
    Velocity.X = 0;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    const float change = NormalizedPosition().Y - position;
    MoveContent({0, change * (ContentBounds().Height - ViewRect().Size().Y)});
    Velocity.Y = 0;
}

void ScrollView::ScrollIntoView(const RectTransform& element) {
    Layout::RebuildAll();
    StopMovement();
    // The result is the viewport's move towards the element; the content moves instead, so it is
    // negated.
    MoveContent(-AlongScrollAxes(MoveToContain(ViewRect().LocalRect(), CanvasSpace::BoundsIn(element, ViewRect()))));
}

void ScrollView::CheckContent() const {
    if (!Content) {
        Throw("A ScrollView needs a Content node");
    }
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // Has to read the speed before StopMovement clears it.
    if (Velocity.Magnitude() > CatchingSpeed) {
        event.EligibleForClick = false;
    }
    StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    const Vector2 way = event.Position - event.PressPosition;
    // The longer axis decides, and a tie counts as vertical. A second finger is refused while one
    // drags, which leaves it to a handler further up.
    return Content && !_isDragging && (std::abs(way.X) > std::abs(way.Y) ? Horizontal : Vertical);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vector2> point =
        CanvasSpace::ScreenToLocal(ViewRect(), event.Position - event.Delta, event.PressCamera);
    if (point && Content && !_isDragging) {
        _isDragging = true;
        _dragPointer = event.PointerId;
        _dragStart = *point;
        _contentAtDragStart = Content->AnchoredPosition();
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> point = CanvasSpace::ScreenToLocal(ViewRect(), event.Position, event.PressCamera);
    if (!_isDragging || event.PointerId != _dragPointer || !point) {
        return;
    }
    // Measured from the start of the drag instead of adding up deltas, so the resistance does not
    // accumulate and the content finds its way back under the finger.
    const Vector2 wanted = AlongScrollAxes(_contentAtDragStart + *point - _dragStart - Content->AnchoredPosition());
    const Vector2 correction = Correction(wanted);
    Vector2 move = wanted + correction;
    if (Movement == ScrollMovement::Elastic) {
        // The correction alone would stop at the end. With a pull 400 beyond it in a view of 400,
        // the correction is -400 and its stretch -142, so 142 of the overshoot remain.
        move -= {Stretch(correction.X, ViewRect().Size().X), Stretch(correction.Y, ViewRect().Size().Y)};
    }
    MoveContent(move);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    // Velocity is left alone here, for it carries the fling.
    if (event.PointerId == _dragPointer) {
        _isDragging = false;
    }
}

bool ScrollView::OnScroll(PointerEvent& event) {
    if (!Content) {
        return false;
    }
    Vector2 notches = event.ScrollDelta;
    const Handle<Transform> parent = GetTransform().Parent();
    // A sideways view with no scroll view around it takes the vertical wheel. The search starts at
    // the parent so as not to find this view itself.
    if (!Vertical && notches.X == 0 && !(parent && parent->GetComponentInParent<ScrollView>())) {
        notches.X = -notches.Y;
    }
    const Vector2 wanted = AlongScrollAxes(notches * -WheelStep);
    const Vector2 move = wanted + Correction(wanted);
    StopMovement();
    MoveContent(move);
    // At an end nothing moves, and false passes the wheel on to an outer scroll view.
    return move.Magnitude() > SmallestOvershoot;
}

void ScrollView::WhenCreated() {
    RectTransform& view = ViewRect();
    if (!view.GetComponent<RectMask>() && !view.GetComponent<Mask>()) {
        view.AddComponent<RectMask>();
    }
    if (!view.GetComponent<Graphic>()) {
        view.AddComponent<HitArea>();
    }
}

void ScrollView::WhenDisabled() {
    // A disabled component gets no OnEndDrag, and a drag left open would refuse later ones.
    _isDragging = false;
    StopMovement();
}

void ScrollView::EachLateFrame() {
    if (!Content) {
        return;
    }
    Layout::RebuildAll();
    const float deltaTime = Time::UnscaledDelta();
    if (deltaTime > 0 && !_isDragging) {
        Coast(deltaTime);
    }
    const Vector2 moved = Content->AnchoredPosition() - _lastContentPosition;
    _lastContentPosition = Content->AnchoredPosition();
    if (deltaTime > 0 && _isDragging && Inertia) {
        // At 60 frames a second the speed goes a third of the way to the latest measurement each
        // frame, so holding the finger still before lifting it fades out the fling.
        Velocity = Vector2::Lerp(Velocity, moved / deltaTime, deltaTime * SpeedResponse);
    }
    if (moved != Vector2::Zero) {
        OnValueChanged(CurrentPosition());
    }
    AfterScrolling();
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = CanvasSpace::BoundsIn(*Content, ViewRect());
    const Vector2 lack = Vector2::Max({}, ViewRect().Size() - bounds.Size());
    // Content smaller than the view is padded around its pivot: with 100 units in a view of 400
    // and a pivot of 1, all 300 go below, which keeps it at the top.
    const Vector2 min = bounds.Min() - lack * Content->Pivot();
    return Rect::FromMinMax(min, min + bounds.Size() + lack);
}

Vector2 ScrollView::CurrentPosition() const {
    const Rect content = ContentBounds();
    const Vector2 hidden = content.Size() - ViewRect().Size();
    const Vector2 passed = ViewRect().LocalRect().Min() - content.Min();
    // With next to nothing hidden the division has no meaning, so the position reads as left and
    // top.
    return {hidden.X > SmallestOvershoot ? passed.X / hidden.X : 0,
            hidden.Y > SmallestOvershoot ? passed.Y / hidden.Y : 1};
}

Vector2 ScrollView::Correction(Vector2 move) const {
    if (Movement == ScrollMovement::Unrestricted) {
        return {};
    }
    const Rect content = ContentBounds();
    const Rect moved = Rect::FromMinMax(content.Min() + move, content.Max() + move);
    return AlongScrollAxes(MoveToContain(moved, ViewRect().LocalRect()));
}

Vector2 ScrollView::AlongScrollAxes(Vector2 vector) const {
    return {Horizontal ? vector.X : 0, Vertical ? vector.Y : 0};
}

void ScrollView::MoveContent(Vector2 move) {
    if (move != Vector2::Zero) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
    }
}

void ScrollView::Coast(float deltaTime) {
    const Vector2 correction = Correction();
    if (Velocity == Vector2::Zero && correction.Magnitude() < SmallestOvershoot) {
        return;
    }
    Velocity = AlongScrollAxes(Velocity);
    Vector2 move = {CoastAlong(correction.X, Velocity.X, deltaTime), CoastAlong(correction.Y, Velocity.Y, deltaTime)};
    if (Movement == ScrollMovement::Clamped) {
        const Vector2 stop = Correction(move);
        // If the end is reached, the speed on that axis is dropped and the move is cut: 50 with 30
        // left gives a stop of -20.
        Velocity = {stop.X == 0 ? Velocity.X : 0, stop.Y == 0 ? Velocity.Y : 0};
        move += stop;
    }
    MoveContent(move);
}

/// The move of one frame along one axis.
float ScrollView::CoastAlong(float correction, float& speed, float deltaTime) const {
    if (Movement == ScrollMovement::Elastic && std::abs(correction) >= SmallestOvershoot) {
        // Springs from 0 towards the correction, so the result is this frame's share of the way
        // back; speed carries over to the next frame.
        return Math::SmoothDamp(0, correction, speed, Elasticity, Math::Infinity, deltaTime);
    }
    // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is
    // about 367 after half a second.
    speed *= std::pow(Deceleration, deltaTime);
    if (!Inertia || std::abs(speed) < SlowestSpeed) {
        speed = 0;
        // Takes up whatever overshoot remains in one step.
        return correction;
    }
    return speed * deltaTime;
}

}
