/*
 * Pages through items with two page objects that take turns at being the current one. A drag or a
 * call of Scroll sets the direction and has the derived class fill the other page; MoveCurrentPage
 * then moves both as a pair, and RunTransition glides them to a full turn or back to rest.
 * _currentPageFlag tells which object is current, and a turn flips it only at its end. Positions
 * are measured from _originalPosition, which WhenCreated reads, so Initialize and Scroll must come
 * after it.
 */
#include "presentation/lists/HorizontalPageScroller.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"

#include <cmath>

namespace game {

DESCRIBE_ENUM(HorizontalPageScrollerBase::Direction, Left, Right);

DESCRIBE(HorizontalPageScrollerBase, Component) {
    FIELD(PageTemplate);
    FIELD(Viewport).Optional();
    FIELD(ScrollEndThreshold);
    FIELD(TriggerThreshold);
    FIELD(BackTime);
    FIELD(TransitionTime);
    FIELD(OtherPageScale);
    METHOD(Scroll);
}

static void SetScale(Transform& page, float scale) {
    page.SetLocalScale({scale, scale, scale});
}

void HorizontalPageScrollerBase::Initialize() {
    // A turn still running would go on moving the pages after the reset.
    StopRoutine(std::exchange(_transition, {}));
    _currentPageFlag = false;
    _pageOne->SetAnchoredPosition(_originalPosition);
    SetScale(*_pageOne, 1.0f);
    ShowOnlyCurrentPage();
    OnInitialize();
    // An override therefore also hears of a reset, not just of a finished movement.
    OnTransitionCompleted();
}

void HorizontalPageScrollerBase::Scroll(Direction direction) {
    // Must be set before StartTurn, which derives its target from the direction.
    _currentScrollDirection = direction;
    FillOtherPage(direction);
    OtherPageTransform().SetActive(true);
    StartTurn();
}

RectTransform& HorizontalPageScrollerBase::CurrentPageTransform() const {
    return _currentPageFlag ? *_pageTwo : *_pageOne;
}

RectTransform& HorizontalPageScrollerBase::OtherPageTransform() const {
    return _currentPageFlag ? *_pageOne : *_pageTwo;
}

void HorizontalPageScrollerBase::OnBeginDrag(PointerEvent& event) {
    _isDragging = false;
    // A drag that starts straight up or down has no direction to fill a page for.
    if (event.Button != PointerButton::Left || IsInTransition() || event.Delta.X == 0.0f) {
        return;
    }
    // Called while _isDragging is still false, which makes StepDirection fill the page whatever
    // the last direction was.
    StepDirection(event.Delta.X);
    _isDragging = true;
    _velocity = event.Delta.X;
    // Taken from the press, so the movement made before the drag was recognised counts too.
    _dragStartPosition = ToViewport(event.PressPosition, event.PressCamera);
    OtherPageTransform().SetActive(true);
}

void HorizontalPageScrollerBase::OnDrag(PointerEvent& event) {
    if (!_isDragging) {
        return;
    }
    // The whole distance from the start, not a sum of steps, so errors do not add up.
    const float offset = ToViewport(event.Position, event.PressCamera).X - _dragStartPosition.X;
    StepDirection(offset);
    // The last value is the speed with which the glide begins after release.
    _velocity = event.Delta.X;
    MoveCurrentPage({_originalPosition.X + offset, _originalPosition.Y});
}

void HorizontalPageScrollerBase::OnEndDrag(PointerEvent&) {
    // Ignores the end of a drag that OnBeginDrag turned down.
    if (!std::exchange(_isDragging, false)) {
        return;
    }
    const float distance = std::abs(CurrentPageTransform().AnchoredPosition().X - _originalPosition.X);
    // With a threshold of 0.2 and a viewport 1000 wide, 150 goes back and 250 turns the page.
    if (distance > TriggerThreshold * ViewportLength()) {
        StartTurn();
    } else {
        _transition = StartRoutine(RunTransition(BackTime, _originalPosition, false));
    }
}

void HorizontalPageScrollerBase::OnTransitionCompleted() {
    ShowOnlyCurrentPage();
}

void HorizontalPageScrollerBase::WhenCreated() {
    if (!Viewport) {
        Viewport = GetRectTransform();
    }
    _pageOne = PageTemplate;
    _pageTwo = Instantiate(PageTemplate, Viewport);
    _pageTwo->SetSiblingIndex(_pageOne->SiblingIndex() + 1);
    _originalPosition = _pageOne->AnchoredPosition();
    // Comes last, so that a derived class finds both pages ready.
    OnAwake();
}

float HorizontalPageScrollerBase::ViewportLength() const {
    return Viewport->Size().X;
}

// Where the other page lies relative to the current one: in a viewport 1000 wide, at +1000 for
// Left and -1000 for Right.
Vector2 HorizontalPageScrollerBase::OtherPageOffset() const {
    return {_currentScrollDirection == Direction::Left ? ViewportLength() : -ViewportLength(), 0.0f};
}

Vector2 HorizontalPageScrollerBase::ToViewport(Vector2 screenPoint, Handle<Camera> camera) const {
    // A point that cannot be converted counts as the viewport's origin.
    return CanvasSpace::ScreenToLocal(*Viewport, screenPoint, camera).value_or(Vector2::Zero);
}

void HorizontalPageScrollerBase::StepDirection(float movement) {
    const Direction direction = movement >= 0.0f ? Direction::Right : Direction::Left;
    const Direction previous = std::exchange(_currentScrollDirection, direction);
    // Fills at the start of a drag and when it crosses to the other side of its starting point,
    // not at every move.
    if (!_isDragging || direction != previous) {
        FillOtherPage(direction);
    }
}

void HorizontalPageScrollerBase::MoveCurrentPage(Vector2 position) {
    // Progress is the share of a full turn. After 250 of 1000 with an OtherPageScale of 0.8, the
    // current page has scale 0.95 and the other 0.85.
    const float progress = Math::InverseLerp(0.0f, ViewportLength(), std::abs(position.X - _originalPosition.X));
    CurrentPageTransform().SetAnchoredPosition(position);
    OtherPageTransform().SetAnchoredPosition(position + OtherPageOffset());
    SetScale(CurrentPageTransform(), Math::Lerp(1.0f, OtherPageScale, progress));
    SetScale(OtherPageTransform(), Math::Lerp(OtherPageScale, 1.0f, progress));
}

void HorizontalPageScrollerBase::StartTurn() {
    // The current page goes as far out as the other one was, which brings the other to rest: for
    // Left, from 0 to -1000 and from 1000 to 0.
    _transition = StartRoutine(RunTransition(TransitionTime, _originalPosition - OtherPageOffset(), true));
}

void HorizontalPageScrollerBase::ShowOnlyCurrentPage() const {
    CurrentPageTransform().SetActive(true);
    OtherPageTransform().SetActive(false);
}

Routine HorizontalPageScrollerBase::RunTransition(float smoothTime, Vector2 target, bool turnsPage) {
    float x = CurrentPageTransform().AnchoredPosition().X;
    // Smoothing only creeps up on its target, so the last stretch is cut short here and closed by
    // the exact move below.
    while (std::abs(x - target.X) > ScrollEndThreshold) {
        // _velocity is updated by the call and carries the speed over to the next frame.
        x = Math::SmoothDamp(x, target.X, _velocity, smoothTime, Math::Infinity, Time::Delta());
        MoveCurrentPage({x, CurrentPageTransform().AnchoredPosition().Y});
        co_yield NextFrame;
    }
    // Cleared before OnTransitionCompleted, so that an override sees no transition and may start
    // the next one.
    _transition = {};
    // Has to precede the flip, because the target is meant for the page that was current during
    // the movement.
    MoveCurrentPage(target);
    if (turnsPage) {
        _currentPageFlag = !_currentPageFlag;
    }
    // From here on the roles are the new ones, so the page that came in gets full size.
    SetScale(CurrentPageTransform(), 1.0f);
    SetScale(OtherPageTransform(), OtherPageScale);
    OnTransitionCompleted();
}

}
