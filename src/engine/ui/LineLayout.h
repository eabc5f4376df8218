#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lines children up along an axis. Where a child's anchors are together, it keeps its own size. Where they stretch,
/// the layout sizes it: along the line by its content, or by the spare room if it has none; across, to the full room.
class LineLayout : public LayoutGroup {
public:
    float Spacing = 0;
    bool Even = false;  ///< The stretching children share the room equally, whatever their content.
    bool Reverse = false;

    std::optional<LayoutSize> Measure(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    void ArrangeMembers(Axis axis) override;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    float Gaps(size_t memberCount) const;

    Axis _direction;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

}
