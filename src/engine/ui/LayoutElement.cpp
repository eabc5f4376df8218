/*
 * Holds optional limits for each axis and lays them over the size measured from an object's
 * content. A limit without a value leaves the measurement as it is. Changes mark the layout, so
 * that the groups and fitters concerned measure again.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace engine {

DESCRIBE(LayoutElement, Component) {
    FIELD_AS("Width", _limits[0].Preferred);
    FIELD_AS("Height", _limits[1].Preferred);
    FIELD_AS("MinWidth", _limits[0].Min);
    FIELD_AS("MinHeight", _limits[1].Min);
    FIELD_AS("MaxWidth", _limits[0].Max);
    FIELD_AS("MaxHeight", _limits[1].Max);
    FIELD_AS("FlexibleWidth", _limits[0].Flexible);
    FIELD_AS("FlexibleHeight", _limits[1].Flexible);
    FIELD(_ignore);
}

void LayoutElement::SetIgnored(bool ignore) {
    _ignore = ignore;
    Layout::MarkDirty(*this);
}

void LayoutElement::SetMin(Axis axis, std::optional<float> size) {
    // Axis is the index: 0 for widths, 1 for heights, as in the described fields.
    _limits[static_cast<int>(axis)].Min = size;
    Layout::MarkDirty(*this);
}

void LayoutElement::SetPreferred(Axis axis, std::optional<float> size) {
    _limits[static_cast<int>(axis)].Preferred = size;
    Layout::MarkDirty(*this);
}

void LayoutElement::SetFlexible(Axis axis, std::optional<float> weight) {
    _limits[static_cast<int>(axis)].Flexible = weight;
    Layout::MarkDirty(*this);
}

bool LayoutElement::Sizes(Axis axis) const {
    const Limits& limits = _limits[static_cast<int>(axis)];
    // Min and Max alone don't count: they bound a size but do not give one, so a line layout goes
    // on to look at the anchors.
    return limits.Preferred || limits.Flexible;
}

LayoutSize LayoutElement::Overrule(std::optional<LayoutSize> measured, Axis axis) const {
    const Limits& limits = _limits[static_cast<int>(axis)];
    LayoutSize size = measured.value_or(LayoutSize{.Flexible = 1});
    if (limits.Preferred) {
        // Also the minimum, so the object doesn't shrink in a tight line unless Min allows it.
        size = {*limits.Preferred, *limits.Preferred, 0};
    }
    if (limits.Max) {
        size = {std::min(size.Min, *limits.Max), std::min(size.Preferred, *limits.Max), 0};
    }
    // Min comes after Max and wins: preferred 80 with Max 50 and Min 60 becomes 50, then 60. An
    // explicit weight comes last, so it lets the object grow even though Preferred or Max has set
    // the weight to 0.
    size.Min = limits.Min.value_or(size.Min);
    size.Preferred = std::max(size.Preferred, size.Min);
    size.Flexible = limits.Flexible.value_or(size.Flexible);
    return size;
}

void LayoutElement::WhenFieldsChanged() {
    Layout::MarkDirty(*this);
}

void LayoutElement::WhenEnabled() {
    Layout::MarkDirty(*this);
}

void LayoutElement::WhenDisabled() {
    Layout::MarkDirty(*this);
}

}
