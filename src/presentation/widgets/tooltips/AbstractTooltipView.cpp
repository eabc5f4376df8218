/*
 * Sizes a bubble around its content and places the tail on one side. SetTail comes first, as the
 * side it stores decides the paddings in RefreshSize and the edge in SetPosition. RefreshSize
 * comes before SetPosition, which needs the final length to place the tail.
 */
#include "presentation/widgets/tooltips/AbstractTooltipView.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace game {

using enum TooltipTailPosition;

DESCRIBE(TooltipEdgeData) {
    FIELD(Tail).Optional();
    FIELD(TailMinOffset);
    FIELD(TailMaxOffset);
    FIELD(TailSpace);
    FIELD(ScreenPadding);
}

DESCRIBE(AbstractTooltipView, Component) {
    FIELD(Bubble);
    FIELD(InnerContainer);
    FIELD(EffectTime);
    FIELD(ScaleCurve);
    FIELD(AlphaCurve);
    FIELD(BottomEdge);
    FIELD(TopEdge);
    FIELD(LeftEdge);
    FIELD(RightEdge);
    FIELD(DoNotPassTouchSceneObjects);
}

void TooltipEdgeData::SetTailActive(bool active) const {
    if (Tail) {
        Tail->SetActive(active);
    }
}

void TooltipEdgeData::SetTailPosition(Vector2 position) const {
    if (Tail) {
        Tail->GetRectTransform().SetAnchoredPosition(position);
    }
}

void AbstractTooltipView::SetTail(TooltipTailPosition tail) {
    _tailPosition = tail;
    // All sides are switched off before one is switched on, so even sides that share a tail object
    // end up right.
    for (const TooltipTailPosition side : {Bottom, Top, Left, Right}) {
        EdgeAt(side).SetTailActive(false);
    }
    EdgeAt(tail).SetTailActive(true);
}

void AbstractTooltipView::RefreshSize() {
    // The layout is rebuilt before its size is read, or content that was just filled in would be
    // measured at its old size.
    Layout::Rebuild(*InnerContainer);
    const Vector2 content = InnerContainer->Size();
    const Vector2 before = {PaddingAt(Left), PaddingAt(Bottom)};
    const Vector2 after = {PaddingAt(Right), PaddingAt(Top)};
    InnerContainer->SetPlacement({
        .AnchorMin = Vector2::Zero,
        .AnchorMax = Vector2::Zero,
        .Pivot = Vector2::Zero,
        .AnchoredPosition = before,
        .SizeDelta = content,
    });
    const Vector2 centre = {0.5f, 0.5f};
    ThisRt().SetAnchors(centre, centre);
    // Both anchors are one point, so the size delta is the full size. Content of 200 by 50 with
    // paddings of 20 at the bottom and 10 elsewhere gives 220 by 80.
    ThisRt().SetSizeDelta(before + content + after);
}

void AbstractTooltipView::SetPosition(Vector2 position, Vector2 pivot) {
    ThisRt().SetPivot({Math::Clamp01(pivot.X), Math::Clamp01(pivot.Y)});
    ThisRt().SetAnchoredPosition(position);
    const TooltipEdgeData& edge = EdgeAt(_tailPosition);
    const Axis axis = _tailPosition == Bottom || _tailPosition == Top ? Axis::Horizontal : Axis::Vertical;
    const float length = Along(ThisRt().Size(), axis);
    // The tail sits at the pivot unless that is too near an end. With a length of 200 and limits
    // of 20 and 30, a pivot of 0.05 gives 10, raised to 20, and one of 0.95 gives 190, lowered to
    // 170.
    const float offset = Math::Clamp(Along(pivot, axis) * length, edge.TailMinOffset, length - edge.TailMaxOffset);
    edge.SetTailPosition(WithAlong(Vector2::Zero, axis, offset));
}

const TooltipEdgeData& AbstractTooltipView::EdgeAt(TooltipTailPosition side) const {
    switch (side) {
    case Top:
        return TopEdge;
    case Left:
        return LeftEdge;
    case Right:
        return RightEdge;
    // Bottom is handled here too.
    default:
        return BottomEdge;
    }
}

float AbstractTooltipView::PaddingAt(TooltipTailPosition side) const {
    return side == _tailPosition ? EdgeAt(side).TailSpace : EdgeAt(side).ScreenPadding;
}

}
