/*
 * Turns a child's place in the content into a normalized scroll position that brings its top edge,
 * or its right edge when horizontal, level with that of the view, as far as the content can
 * travel.
 */
#include "presentation/widgets/layout/ScrollRectExtensions.h"

#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace game {

void ScrollRectExtensions::ScrollToChild(Handle<ScrollView> scroller, int elementIndex, bool vertical) {
    if (!scroller || !scroller->Content) {
        Log::Error("[ScrollToChild] Scroller not inited");
        return;
    }
    const RectTransform& content = *scroller->Content;
    if (content.ChildCount() == 0) {
        return;
    }
    // The sizes and positions read below must be up to date.
    Layout::RebuildAll();
    const Axis axis = vertical ? Axis::Vertical : Axis::Horizontal;
    const float travel = Along(content.Size() - scroller->ViewRect().Size(), axis);
    // Content that fits in the view has nowhere to go, and travel is a divisor below.
    if (travel <= 0.0f) {
        return;
    }
    const RectTransform& child =
        content.Child(std::clamp(elementIndex, 0, content.ChildCount() - 1)).GetRectTransform();
    const Vector2 childEnd = child.LocalPosition().XY() + child.LocalRect().Max();
    // Content of 1000 in a view of 400 travels 600; a child whose top is 150 below the content's
    // gives 1 - 150 / 600 = 0.75. Beyond 600 the result is held at 0.
    const float position = std::max(0.0f, 1.0f - Along(content.LocalRect().Max() - childEnd, axis) / travel);
    if (vertical) {
        scroller->SetVerticalNormalizedPosition(position);
    } else {
        scroller->SetHorizontalNormalizedPosition(position);
    }
}

}
