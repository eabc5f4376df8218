/*
 * Works out where a tooltip attaches to its holder and how its view is shifted to stay inside the
 * parent.
 */
#include "presentation/widgets/tooltips/TooltipHelper.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(TooltipTailPosition, Bottom, Top, Left, Right);
DESCRIBE_ENUM(TooltipBackTouchBehaviour, HideTooltipAndPassEvent, HideTooltip, BlockTouch);

Vector2 TooltipHelper::AlignFor(TooltipTailPosition tail) {
    switch (tail) {
    case TooltipTailPosition::Top:
        return BottomAlign;
    case TooltipTailPosition::Left:
        return RightAlign;
    case TooltipTailPosition::Right:
        return LeftAlign;
    default:
        return TopAlign;
    }
}

float TooltipHelper::PivotWithin(float parentLength, float viewLength, float offset) {
    if (viewLength <= 0.0f) {
        return 0.5f;
    }
    if (viewLength >= parentLength) {
        // Parent 100, view 140, offset 30 gives 50/140, so the view runs from -20 to 120.
        return (offset + 0.5f * (viewLength - parentLength)) / viewLength;
    }
    const float half = viewLength / 2.0f;
    // Parent 100, view 40: offset 10 gives 0.25 and the view starts at 0; offset 90 gives 0.75 and
    // it ends at 100.
    if (offset < half) {
        return offset / viewLength;
    }
    if (offset > parentLength - half) {
        return 0.5f + (offset - (parentLength - half)) / viewLength;
    }
    return 0.5f;
}

}
