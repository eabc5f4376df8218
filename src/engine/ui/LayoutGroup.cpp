/*
 * Gives layout groups their common ground: which children take part, how much room there is, and
 * how a child is put at a given start and length. A subclass decides on starts and lengths in
 * ArrangeMembers, which Arrange calls for one axis at a time. Changes to the group or its children
 * mark the layout, and a hash of the children's sizes, compared late in each frame, finds those
 * that nobody reported.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"

#include <bit>

namespace engine {

DESCRIBE(LayoutGroup, Component) {
    FIELD(Padding);
    FIELD(Align);
}

void LayoutGroup::Arrange(Axis axis) {
    ArrangeMembers(axis);
    // Taken after placing, so that the group's own work does not look like a change.
    _arrangedHash = ChildSizesHash();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = Cast<RectTransform>(child);
        // Looks at the child's own switch, not its parents', so a group can be laid out while it
        // is hidden.
        if (!rect || !rect->GetSceneObject().IsActiveSelf()) {
            continue;
        }
        const Handle<LayoutElement> element = rect->GetComponent<LayoutElement>();
        // A disabled element has no say, so its child takes part even when it is marked as
        // ignored.
        if (!element || !element->IsEnabled() || !element->IsIgnored()) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetRectTransform().Size() - Padding.Total(), axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Vector2 point = AlignmentPoint(Align);
    // Starts on the vertical axis count from the top but the point's Y from the bottom, hence 1 -
    // Y. With room 100, length 40 and X 0.5 the start is 30; a length beyond the room gives a
    // negative start.
    return (Room(axis) - length) * (axis == Axis::Horizontal ? point.X : 1 - point.Y);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float length) const {
    const Rect parent = GetRectTransform().LocalRect();
    const Rect room = Padding.Inside(parent);
    const float lowEdge = axis == Axis::Horizontal ? room.X + start : room.YMax() - start - length;

    RectTransform::Placement placement = child.GetPlacement();
    const float pivot = Along(placement.Pivot, axis);
    const float lowAnchor = Along(parent.PointAt(placement.AnchorMin), axis);
    const float anchorSpan = Along(parent.PointAt(placement.AnchorMax), axis) - lowAnchor;
    // Solves for the placement that yields the wanted edge and length with the anchors as they
    // are. In a parent from 0 to 100 with anchors 0 and 1 and pivot 0.5, an edge at 10 and length
    // 40 give position 10 + 20 - 50 = -20 and size delta 40 - 100 = -60.
    const float position = lowEdge + length * pivot - (lowAnchor + anchorSpan * pivot);
    placement.SizeDelta = WithAlong(placement.SizeDelta, axis, length - anchorSpan);
    placement.AnchoredPosition = WithAlong(placement.AnchoredPosition, axis, position);
    child.SetPlacement(placement);
}

void LayoutGroup::WhenFieldsChanged() {
    Layout::MarkDirty(*this);
}

void LayoutGroup::WhenEnabled() {
    Layout::MarkDirty(*this);
}

void LayoutGroup::WhenDisabled() {
    Layout::MarkDirty(*this);
}

void LayoutGroup::WhenChildrenChanged() {
    Layout::MarkDirty(*this);
}

void LayoutGroup::WhenRectChanged() {
    // Not MarkDirty: a rebuild resizes groups itself and would queue them again without end.
    Layout::MarkResized(*this);
}

/// A child without components has no way to say that it was resized, so the group looks.
void LayoutGroup::EachLateFrame() {
    if (ChildSizesHash() != _arrangedHash) {
        Layout::MarkDirty(*this);
    }
}

size_t LayoutGroup::ChildSizesHash() const {
    constexpr size_t multiplier = 1099511628211;
    size_t hash = 0;
    for (Transform* child : GetTransform().Children()) {
        if (const RectTransform* rect = Cast<RectTransform>(child)) {
            // Multiplying makes the order of the children count, and adding 1 makes even a child
            // of size zero change the hash.
            hash = (hash + std::bit_cast<uint64_t>(rect->SizeDelta())) * multiplier + 1;
        }
    }
    return hash;
}

}
