/*
 * Sizes a rectangle to what its content prefers; changes only mark the layout, and the new size is
 * set when Fit is called for an axis.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

namespace engine {

DESCRIBE_ENUM(FittedSides, Height, Width, Both);

DESCRIBE(SizeFitter, Component) {
    FIELD(Sides);
    type.Shorthand("Sides");
}

bool SizeFitter::Fits(Axis axis) const {
    // An axis is ruled out only by the other side's name: Height refuses Horizontal and admits
    // Vertical, and Both admits either.
    return Sides != (axis == Axis::Horizontal ? FittedSides::Height : FittedSides::Width);
}

void SizeFitter::Fit(Axis axis) {
    if (Fits(axis)) {
        RectTransform& rect = GetRectTransform();
        rect.SetSize(WithAlong(rect.Size(), axis, Layout::MeasureContent(rect, axis).Preferred));
    }
}

void SizeFitter::WhenFieldsChanged() {
    Layout::MarkDirty(*this);
}

void SizeFitter::WhenEnabled() {
    Layout::MarkDirty(*this);
}

void SizeFitter::WhenRectChanged() {
    Layout::MarkResized(*this);
}

}
