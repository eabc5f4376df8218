#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "presentation/widgets/tooltips/TooltipHelper.h"

namespace engine {

class CanvasGroup;

}

namespace game {

class TooltipBackTouchListener;

/// One side of a tooltip's bubble.
struct TooltipEdgeData {
    Handle<SceneObject> Tail;    ///< Optional. Anchored at the bottom or left end of its side.
    float TailMinOffset = 0.0f;  ///< How near the tail may come to the side's start,
    float TailMaxOffset = 0.0f;  ///< and to its end.
    float TailSpace = 0.0f;      ///< The padding while the tail is on this side.
    float ScreenPadding = 0.0f;  ///< The padding while it is not.

    void SetTailActive(bool active) const;
    void SetTailPosition(Vector2 position) const;
};

/// A bubble that grows around its content and points its tail at a place. Tooltips borrow one from TooltipsManager.
class AbstractTooltipView : public Component {
public:
    Handle<CanvasGroup> Bubble;  ///< What scales and fades.
    Handle<RectTransform> InnerContainer;
    float EffectTime = 0.1f;
    Curve ScaleCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve AlphaCurve = Curve::Constant(0.0f, 1.0f, 1.0f);
    TooltipEdgeData BottomEdge;
    TooltipEdgeData TopEdge;
    TooltipEdgeData LeftEdge;
    TooltipEdgeData RightEdge;
    std::vector<Handle<SceneObject>> DoNotPassTouchSceneObjects;  ///< A touch on one of these keeps the tooltip open.
    Handle<TooltipBackTouchListener> BackTouchListener;           ///< Its parent; the manager sets it.

    RectTransform& ThisRt() const { return GetRectTransform(); }

    void SetTail(TooltipTailPosition tail);
    /// Sizes the view to its content and the paddings that the tail leaves.
    void RefreshSize();
    /// Puts the pivot, and with it the tail, at a position measured from the parent's centre.
    void SetPosition(Vector2 position, Vector2 pivot);

private:
    const TooltipEdgeData& EdgeAt(TooltipTailPosition side) const;
    float PaddingAt(TooltipTailPosition side) const;

    TooltipTailPosition _tailPosition = TooltipHelper::DefaultTailPosition;
};

}
