#pragma once

#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace game {

/// Stacks the buttons of a main-screen side column from the top down, each at its own size. When they do not all fit
/// above the column's bottom, they shrink together, down to `MinScale`; what still does not fit starts a new column
/// beside the last, towards the middle of the screen: leftwards when the column is aligned to the right, rightwards
/// otherwise. The columns it spills into may stand low down, where the main screen's map leaves room, rather than at
/// the top.
class SideColumnLayout final : public engine::LayoutGroup {
public:
    float Spacing = 0;            ///< Between the buttons of one column.
    float LineSpacing = 0;        ///< Between one column and the next.
    bool SpillAtBottom = false;   ///< The columns after the first stand at the bottom of the room.
    float SpillBottomMargin = 0;  ///< How far above the bottom of the room they end.
    float MinScale = 1;           ///< How far the buttons may shrink to keep to one column; 1 never shrinks them.

    std::optional<engine::LayoutSize> Measure(engine::Axis axis) override;

private:
    /// A column of members, as wide as its widest one.
    struct Line {
        std::vector<engine::RectTransform*> Members;
        float Width = 0;
        float Height = 0;  ///< Of its members and the spacing between them.
    };

    void ArrangeMembers(engine::Axis axis) override;
    float FitScale() const;
    std::vector<Line> BreakIntoLines(float scale) const;
    void PlaceAcross(const std::vector<Line>& lines, float scale);
    void PlaceDown(const std::vector<Line>& lines, float scale);
    void PlaceScaled(engine::RectTransform& member, engine::Axis axis, float start, float scale) const;
    bool GrowsLeftwards() const;
};

}
