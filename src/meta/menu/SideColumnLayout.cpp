#include "meta/menu/SideColumnLayout.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/SizeFitter.h"

#include <algorithm>

namespace game {

using engine::Axis;
using engine::RectTransform;

DESCRIBE(SideColumnLayout, LayoutGroup) {
    FIELD(Spacing).Optional();
    FIELD(LineSpacing).Optional();
    FIELD(SpillAtBottom).Optional();
    FIELD(SpillBottomMargin).Optional();
}

namespace {

/// The member's own length along the axis: what its content asks where a fitter sizes it, else its rectangle's.
float OwnLength(const RectTransform& member, Axis axis) {
    const Handle<engine::SizeFitter> fitter = member.GetComponent<engine::SizeFitter>();
    if (fitter && fitter->IsEnabled() && fitter->Fits(axis)) {
        return engine::Layout::MeasureContent(member, axis).Preferred;
    }
    return engine::Along(member.Size(), axis);
}

}

std::optional<engine::LayoutSize> SideColumnLayout::Measure(Axis) {
    // The column takes the room it is given: the buttons spill into more columns rather than make it grow.
    return std::nullopt;
}

void SideColumnLayout::ArrangeMembers(Axis axis) {
    const std::vector<Line> lines = BreakIntoLines();
    if (axis == Axis::Horizontal) {
        PlaceAcross(lines);
    } else {
        PlaceDown(lines);
    }
}

std::vector<SideColumnLayout::Line> SideColumnLayout::BreakIntoLines() const {
    const float room = Room(Axis::Vertical);
    std::vector<Line> lines(1);
    for (RectTransform* member : Members()) {
        const float height = OwnLength(*member, Axis::Vertical);
        if (height <= 0) {
            // An empty group, such as the events' while none runs, leaves no gap.
            continue;
        }
        const bool full = !lines.back().Members.empty() && lines.back().Height + Spacing + height > room;
        if (full) {
            lines.emplace_back();
        }
        lines.back().Height += (lines.back().Members.empty() ? 0 : Spacing) + height;
        lines.back().Members.push_back(member);
        lines.back().Width = std::max(lines.back().Width, OwnLength(*member, Axis::Horizontal));
    }
    return lines;
}

void SideColumnLayout::PlaceAcross(const std::vector<Line>& lines) {
    const bool leftwards = GrowsLeftwards();
    const float room = Room(Axis::Horizontal);
    float outerEdge = leftwards ? room : 0;
    for (const Line& line : lines) {
        for (RectTransform* member : line.Members) {
            const float width = OwnLength(*member, Axis::Horizontal);
            Place(*member, Axis::Horizontal, leftwards ? outerEdge - width : outerEdge, width);
        }
        outerEdge += (leftwards ? -1.0f : 1.0f) * (line.Width + LineSpacing);
    }
}

void SideColumnLayout::PlaceDown(const std::vector<Line>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float top = SpillAtBottom && i > 0 ? Room(Axis::Vertical) - SpillBottomMargin - line.Height : 0;
        for (RectTransform* member : line.Members) {
            const float height = OwnLength(*member, Axis::Vertical);
            Place(*member, Axis::Vertical, top, height);
            top += height + Spacing;
        }
    }
}

bool SideColumnLayout::GrowsLeftwards() const {
    return engine::AlignmentPoint(Align).X > 0.5f;
}

}
