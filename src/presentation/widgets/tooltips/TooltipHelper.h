#pragma once

#include "engine/math/Vector2.h"

namespace game {

/// The side of the bubble that the tail is on: with Bottom, the bubble stands above what it points at.
enum class TooltipTailPosition { Bottom, Top, Left, Right };

/// What a touch outside the bubble does.
enum class TooltipBackTouchBehaviour {
    HideTooltipAndPassEvent,
    HideTooltip,  ///< And the touch goes no further.
    BlockTouch,   ///< Nothing: the tooltip is held open by a press on its holder.
};

/// The points of a holder's rectangle that a tooltip is placed at, as fractions of it.
namespace TooltipHelper {

inline constexpr engine::Vector2 TopAlign = {0.5f, 1.0f};
inline constexpr engine::Vector2 BottomAlign = {0.5f, 0.0f};
inline constexpr engine::Vector2 LeftAlign = {0.0f, 0.5f};
inline constexpr engine::Vector2 RightAlign = {1.0f, 0.5f};
inline constexpr engine::Vector2 DefaultAlign = TopAlign;
inline constexpr TooltipTailPosition DefaultTailPosition = TooltipTailPosition::Bottom;

/// The side of the holder that faces such a tail.
engine::Vector2 AlignFor(TooltipTailPosition tail);
/// The pivot, along one axis, that centres a view on a point as far as its parent's ends allow. A view that is longer
/// than the parent is centred on the parent. `offset` is the point's distance from the parent's start.
float PivotWithin(float parentLength, float viewLength, float offset);

}

}
