/*
 * Runs a tooltip's life around a borrowed view. Show notes where the rectangle is on screen, takes
 * a view, fills and places it and starts the effect. Update drives the effect and, for a few
 * frames, the placement; once the effect reports that it is invisible, the view goes back.
 * Position, tail and touch behaviour are kept in the tooltip, so they can be set with or without a
 * view. The view and its effect are set and cleared together, which is why checking the view
 * covers both.
 */
#include "presentation/widgets/tooltips/AbstractTooltip.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "presentation/widgets/tooltips/TooltipBackTouchListener.h"
#include "presentation/widgets/tooltips/TooltipsManager.h"

namespace game {

AbstractTooltip::AbstractTooltip(Handle<AbstractTooltipView> viewTemplate, Handle<SceneObject> holder,
                                 Handle<RectTransform> positionRect)
    : _holder(holder), _positionRect(positionRect), _viewTemplate(viewTemplate) {}

std::vector<Handle<SceneObject>> AbstractTooltip::DoNotPassTouchSceneObjects() const {
    if (!_view) {
        return {};
    }
    return _view->DoNotPassTouchSceneObjects;
}

ShowHideState AbstractTooltip::CurrentState() const {
    return _view ? _showHideEffect->CurrentState() : ShowHideState::Invisible;
}

bool AbstractTooltip::IsVisible() const {
    return CurrentState() != ShowHideState::Invisible;
}

void AbstractTooltip::Show() {
    // The rectangle is read anew on each Show, so a holder that has moved is followed. It must
    // exist, as it is dereferenced.
    SetRectPosition(_positionRect);
    AcquireView();
    if (!_view) {
        return;
    }
    RefreshView();
    // The listener is the view's parent, so the bubble moves past the other siblings with it.
    _view->BackTouchListener->GetTransform().SetAsLastSibling();
    _showHideEffect->Show();
}

void AbstractTooltip::Hide() {
    if (_view) {
        _showHideEffect->Hide();
    }
}

void AbstractTooltip::HideImmediate() {
    if (_view) {
        _showHideEffect->HideImmediate();
    }
}

void AbstractTooltip::Update() {
    Update(Time::UnscaledDelta());
}

void AbstractTooltip::Update(float deltaTime) {
    if (!_view) {
        return;
    }
    _showHideEffect->Update(deltaTime);
    // RefreshView sets 3 and 0 still passes, so 3, 2, 1 and 0 give four more placements before the
    // count rests at -1.
    if (_refreshFrames >= 0) {
        --_refreshFrames;
        RefreshViewTransform();
    }
}

void AbstractTooltip::SetRectPosition(Handle<RectTransform> rect) {
    _screenRectPosition = CanvasSpace::ScreenRect(*rect).value_or(Rect{});
    RefreshView();
}

void AbstractTooltip::SetTailPosition(TooltipTailPosition tail) {
    _tailPosition = tail;
    _align = TooltipHelper::AlignFor(tail);
    RefreshView();
}

void AbstractTooltip::SetBackTouchBehaviour(TooltipBackTouchBehaviour behaviour) {
    _backTouchBehaviour = behaviour;
    RefreshView();
}

void AbstractTooltip::RefreshView() {
    if (!_view) {
        return;
    }
    _view->BackTouchListener->SetBehaviour(_backTouchBehaviour);
    FillView(*_view);
    RefreshViewTransform();
    _refreshFrames = 3;
}

void AbstractTooltip::AcquireView() {
    if (_view) {
        return;
    }
    _view = TooltipsManager::GetTooltipView(_viewTemplate);
    if (!_view) {
        return;
    }
    // Each borrowed view gets a new effect, built from that view's own time and curves.
    _showHideEffect = New<ShowHideEffect>(_view->EffectTime, _view->ScaleCurve, _view->AlphaCurve);
    _showHideEffect->SetTarget(_view->Bubble);
    _showHideEffect->OnStateChanged.Add(this, &AbstractTooltip::OnEffectStateChanged);
    _view->BackTouchListener->SetTooltip(this);
}

void AbstractTooltip::ReleaseView() {
    if (!_view) {
        return;
    }
    // The listener lets go of this tooltip before the manager gets the view back and may lend it
    // out again.
    _view->BackTouchListener->SetTooltip(nullptr);
    TooltipsManager::ReturnTooltipView(_view);
    _view = nullptr;
    _showHideEffect = nullptr;
}

void AbstractTooltip::OnEffectStateChanged() {
    // Listeners are told before the release, so they can still reach the view when it turns
    // invisible.
    OnStateChanged();
    if (!IsVisible()) {
        ReleaseView();
    }
}

void AbstractTooltip::RefreshViewTransform() {
    if (!_view) {
        return;
    }
    // The order matters: the tail decides the paddings that RefreshSize adds up, and PivotAt reads
    // the resulting size.
    _view->SetTail(_tailPosition);
    _view->RefreshSize();
    const RectTransform& parent = _view->ThisRt().Parent()->GetRectTransform();
    const Vector2 min = CanvasSpace::ScreenToLocal(parent, _screenRectPosition.Min()).value_or(Vector2::Zero);
    const Vector2 max = CanvasSpace::ScreenToLocal(parent, _screenRectPosition.Max()).value_or(Vector2::Zero);
    // The alignment is a fraction of the rectangle: corners (100, 200) and (300, 260) with (0.5,
    // 1) give (200, 260).
    const Vector2 point = min + (max - min) * _align;
    _view->SetPosition(point, PivotAt(point, parent.LocalRect()));
}

// The side with the tail is the one that touches the point: with the tail at the bottom, Y is 0
// and the bubble stands above it. Along that side, PivotWithin chooses the fraction from the
// parent's length, the bubble's length and the point's distance from the parent's start.
Vector2 AbstractTooltip::PivotAt(Vector2 point, const Rect& parent) const {
    const Vector2 size = _view->ThisRt().Size();
    const Vector2 offset = point - parent.Min();
    if (_tailPosition == TooltipTailPosition::Bottom || _tailPosition == TooltipTailPosition::Top) {
        const float y = _tailPosition == TooltipTailPosition::Bottom ? 0.0f : 1.0f;
        return {TooltipHelper::PivotWithin(parent.Width, size.X, offset.X), y};
    }
    const float x = _tailPosition == TooltipTailPosition::Left ? 0.0f : 1.0f;
    return {x, TooltipHelper::PivotWithin(parent.Height, size.Y, offset.Y)};
}

}
