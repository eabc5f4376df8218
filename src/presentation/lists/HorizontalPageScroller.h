#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvent.h"

namespace game {

/// The half of HorizontalPageScroller that knows nothing of the page's type. A pager names it as its base in DESCRIBE.
class HorizontalPageScrollerBase : public Component, public IDragHandler {
public:
    /// The way the content moves: Left brings in the next page, Right the previous one.
    enum class Direction { Left, Right };

    Handle<RectTransform> PageTemplate;  ///< The page in the scene; the other one is a copy of it.
    Handle<RectTransform> Viewport;      ///< By default, its own rectangle.
    float ScrollEndThreshold = 1.5f;     ///< The distance from which a page snaps into place.
    float TriggerThreshold = 0.2f;  ///< The share of the viewport's width that a drag must exceed to turn the page.
    float BackTime = 0.3f;          ///< Smoothing times, in seconds, of a return and of a turn.
    float TransitionTime = 0.15f;
    float OtherPageScale = 1.0f;  ///< Of a page that is wholly out of view.

    /// Goes back to the first page at rest and has it filled.
    void Initialize();
    /// Turns the page. Not to be called while a transition runs: disable the buttons until OnTransitionCompleted.
    void Scroll(Direction direction);

    Direction CurrentScrollDirection() const { return _currentScrollDirection; }
    bool IsDragging() const { return _isDragging; }
    bool IsInTransition() const { return _transition.IsRunning(); }
    RectTransform& CurrentPageTransform() const;
    RectTransform& OtherPageTransform() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    virtual void FillOtherPage(Direction direction) = 0;
    /// Fills the current page.
    virtual void OnInitialize() = 0;
    /// Leaves only the current page shown; an override calls it. After a return, the current page is the same as
    /// before.
    virtual void OnTransitionCompleted();
    virtual void OnAwake() {}

private:
    void WhenCreated() override;

    float ViewportLength() const;
    Vector2 OtherPageOffset() const;
    Vector2 ToViewport(Vector2 screenPoint, Handle<Camera> camera) const;
    void StepDirection(float movement);
    void MoveCurrentPage(Vector2 position);
    void StartTurn();
    void ShowOnlyCurrentPage() const;
    Routine RunTransition(float smoothTime, Vector2 target, bool turnsPage);

    Direction _currentScrollDirection = Direction::Left;
    Handle<RectTransform> _pageOne;
    Handle<RectTransform> _pageTwo;
    bool _currentPageFlag = false;  ///< Page two is the current one.
    bool _isDragging = false;
    RoutineHandle _transition;
    float _velocity = 0.0f;
    Vector2 _dragStartPosition;
    Vector2 _originalPosition;
};

/// An endless pager of two pages, each with the component T: one is shown while the other is filled and slides in.
template <class T>
class HorizontalPageScroller : public HorizontalPageScrollerBase {
public:
    T& CurrentPage() const { return *CurrentPageTransform().template GetComponent<T>(); }
    T& OtherPage() const { return *OtherPageTransform().template GetComponent<T>(); }

protected:
    /// Fills the page with the item that such a move brings in.
    virtual void InitializeOtherPage(T& page, Direction direction) = 0;

private:
    void FillOtherPage(Direction direction) final { InitializeOtherPage(OtherPage(), direction); }
};

}
