#pragma once

#include "engine/math/Rect.h"
#include "presentation/widgets/ShowHideEffect.h"
#include "presentation/widgets/tooltips/AbstractTooltipView.h"

namespace game {

/// A bubble that explains a UI element, its holder. While it is shown it borrows a view from TooltipsManager, with
/// which it must be registered. A kind of tooltip derives from AbstractTooltipOf.
class AbstractTooltip : public virtual Object {
public:
    Event<> OnStateChanged;

    Handle<SceneObject> Holder() const { return _holder; }
    Handle<RectTransform> PositionRect() const { return _positionRect; }
    /// Empty while it is invisible.
    Handle<AbstractTooltipView> View() const { return _view; }
    virtual std::vector<Handle<SceneObject>> DoNotPassTouchSceneObjects() const;
    virtual ShowHideState CurrentState() const;
    /// True while it shows or hides too.
    bool IsVisible() const;

    /// Without a TooltipsManager it stays invisible.
    virtual void Show();
    virtual void Hide();
    virtual void HideImmediate();
    /// Advances by the frame's unscaled time.
    virtual void Update();
    void Update(float deltaTime);

    /// Points at where this rectangle is now, until the next Show.
    void SetRectPosition(Handle<RectTransform> rect);
    void SetTailPosition(TooltipTailPosition tail);
    void SetBackTouchBehaviour(TooltipBackTouchBehaviour behaviour);
    /// Fills and places the view, if it has one, and places it again over the next frames while its layout settles.
    void RefreshView();

protected:
    AbstractTooltip(Handle<AbstractTooltipView> viewTemplate, Handle<SceneObject> holder,
                    Handle<RectTransform> positionRect);

    virtual void FillView(AbstractTooltipView& view) = 0;

private:
    void AcquireView();
    void ReleaseView();
    void OnEffectStateChanged();
    void RefreshViewTransform();
    Vector2 PivotAt(Vector2 point, const Rect& parent) const;

    Handle<SceneObject> _holder;
    Handle<RectTransform> _positionRect;
    Handle<AbstractTooltipView> _viewTemplate;
    Handle<AbstractTooltipView> _view;
    Ref<ShowHideEffect> _showHideEffect;
    TooltipBackTouchBehaviour _backTouchBehaviour = TooltipBackTouchBehaviour::HideTooltipAndPassEvent;
    Rect _screenRectPosition;
    Vector2 _align = TooltipHelper::DefaultAlign;
    TooltipTailPosition _tailPosition = TooltipHelper::DefaultTailPosition;
    int _refreshFrames = -1;
};

/// A tooltip whose view is a TView.
template <class TView>
class AbstractTooltipOf : public AbstractTooltip {
public:
    AbstractTooltipOf(Handle<TView> viewTemplate, Handle<SceneObject> holder, Handle<RectTransform> positionRect)
        : AbstractTooltip(viewTemplate, holder, positionRect) {}

protected:
    /// Puts the tooltip's content into the view.
    virtual void OnRefreshView(TView& view) {}

private:
    void FillView(AbstractTooltipView& view) final { OnRefreshView(static_cast<TView&>(view)); }
};

}
