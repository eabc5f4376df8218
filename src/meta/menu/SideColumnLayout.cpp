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
    FIELD(MinScale).Optional();
}

namespace {

constexpr float RoundingSlack = 0.5f;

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
    const float scale = FitScale();
    const std::vector<Line> lines = BreakIntoLines(scale);
    if (axis == Axis::Horizontal) {
        PlaceAcross(lines, scale);
    } else {
        PlaceDown(lines, scale);
    }
}

float SideColumnLayout::FitScale() const {
    float height = 0;
    int count = 0;
    for (RectTransform* member : Members()) {
        const float own = OwnLength(*member, Axis::Vertical);
        if (own > 0) {
            height += own;
            ++count;
        }
    }
    height += Spacing * static_cast<float>(std::max(count - 1, 0));
    const float room = Room(Axis::Vertical);
    if (height <= room || height <= 0) {
        return 1;
    }
    return std::clamp(room / height, std::min(MinScale, 1.0f), 1.0f);
}

std::vector<SideColumnLayout::Line> SideColumnLayout::BreakIntoLines(float scale) const {
    const float room = Room(Axis::Vertical);
    const float spacing = Spacing * scale;
    std::vector<Line> lines(1);
    for (RectTransform* member : Members()) {
        const float height = OwnLength(*member, Axis::Vertical) * scale;
        if (height <= 0) {
            // An empty group, such as the events' while none runs, leaves no gap.
            continue;
        }
        // The shrunk buttons fill the room exactly: rounding must not push the last one into a column of its own.
        const bool full =
            !lines.back().Members.empty() && lines.back().Height + spacing + height > room + RoundingSlack;
        if (full) {
            lines.emplace_back();
        }
        lines.back().Height += (lines.back().Members.empty() ? 0 : spacing) + height;
        lines.back().Members.push_back(member);
        lines.back().Width = std::max(lines.back().Width, OwnLength(*member, Axis::Horizontal) * scale);
    }
    return lines;
}

void SideColumnLayout::PlaceAcross(const std::vector<Line>& lines, float scale) {
    const bool leftwards = GrowsLeftwards();
    const float room = Room(Axis::Horizontal);
    float outerEdge = leftwards ? room : 0;
    for (const Line& line : lines) {
        for (RectTransform* member : line.Members) {
            const float width = OwnLength(*member, Axis::Horizontal) * scale;
            PlaceScaled(*member, Axis::Horizontal, leftwards ? outerEdge - width : outerEdge, scale);
        }
        outerEdge += (leftwards ? -1.0f : 1.0f) * (line.Width + LineSpacing);
    }
}

void SideColumnLayout::PlaceDown(const std::vector<Line>& lines, float scale) {
    const float spacing = Spacing * scale;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float top = SpillAtBottom && i > 0 ? Room(Axis::Vertical) - SpillBottomMargin - line.Height : 0;
        for (RectTransform* member : line.Members) {
            PlaceScaled(*member, Axis::Vertical, top, scale);
            top += OwnLength(*member, Axis::Vertical) * scale + spacing;
        }
    }
}

void SideColumnLayout::PlaceScaled(RectTransform& member, Axis axis, float start, float scale) const {
    // The member shrinks about its pivot, so its rectangle starts that much earlier for what shows to start there.
    const float length = OwnLength(member, axis);
    const Vector2 pivot = member.GetPlacement().Pivot;
    const float pivotFromStart = axis == Axis::Horizontal ? pivot.X : 1 - pivot.Y;
    member.SetLocalScale(Vector3(scale, scale, 1));
    Place(member, axis, start - length * pivotFromStart * (1 - scale), length);
}

bool SideColumnLayout::GrowsLeftwards() const {
    return engine::AlignmentPoint(Align).X > 0.5f;
}

}
