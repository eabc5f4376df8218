/*
 * Lines up a group's children in a row or a column. Each child is first asked for its wish, which
 * is either a fixed size or one that the layout may stretch. Along the line the wishes are added
 * up and the room is shared out by them; across it each child is sized and aligned alone. Measure
 * adds up the same wishes, so a parent or a fitter reckons with the sizes that arranging will use.
 */
#include "engine/ui/LineLayout.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SizeFitter.h"

#include <algorithm>

namespace engine {

DESCRIBE(LineLayout, LayoutGroup) {
    FIELD(Spacing);
    FIELD(Even);
    FIELD(Reverse);
}

DESCRIBE(RowLayout, LineLayout) {
    type.Shorthand("Spacing");
}

DESCRIBE(ColumnLayout, LineLayout) {
    type.Shorthand("Spacing");
}

namespace {

/// What a child asks of its line along one axis.
struct Wish {
    LayoutSize Size;
    bool Stretches = false;  ///< The layout, not the child, has the last word.
};

Wish WishOf(const RectTransform& child, Axis axis) {
    const Handle<SizeFitter> fitter = child.GetComponent<SizeFitter>();
    // The claims are tried in order: fitter, layout element, anchors, own size. A fitter sets the
    // child's size itself, so the line takes over the same size, with Min equal to Preferred to
    // keep it from shrinking.
    if (fitter && fitter->IsEnabled() && fitter->Fits(axis)) {
        const float fitted = Layout::MeasureContent(child, axis).Preferred;
        return {{fitted, fitted, 0}, false};
    }
    const Handle<LayoutElement> element = child.GetComponent<LayoutElement>();
    if (element && element->IsEnabled() && element->Sizes(axis)) {
        const LayoutSize size = Layout::MeasureContent(child, axis);
        return {size, size.Flexible > 0};
    }
    // Anchors that lie apart tie the child's size to its parent, so its present size says nothing
    // about what it wants.
    if (Along(child.AnchorMin(), axis) != Along(child.AnchorMax(), axis)) {
        return {Layout::MeasureContent(child, axis), true};
    }
    const float own = Along(child.Size(), axis);
    return {{own, own, 0}, false};
}

void Add(LayoutSize& total, const LayoutSize& size) {
    total.Min += size.Min;
    total.Preferred += size.Preferred;
    total.Flexible += size.Flexible;
}

/// A child's length when children that ask for `total` together get `room`.
float Share(const LayoutSize& size, const LayoutSize& total, float room) {
    // Short of room, all children shrink by the same fraction: with totals 40 and 120 and room 80,
    // a child of 20 to 60 gets the middle, 40. With room to spare, 30 units over a total weight of
    // 3 add 10 for each unit of weight.
    if (room < total.Preferred) {
        return Math::Lerp(size.Min, size.Preferred, Math::InverseLerp(total.Min, total.Preferred, room));
    }
    const float spare = total.Flexible > 0 ? (room - total.Preferred) / total.Flexible : 0;
    return size.Preferred + spare * size.Flexible;
}

}

std::optional<LayoutSize> LineLayout::Measure(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    LayoutSize total;
    for (const RectTransform* member : members) {
        const LayoutSize size = WishOf(*member, axis).Size;
        if (axis == _direction) {
            Add(total, size);
        } else {
            // Across the line the largest child decides, and the weight stays 0.
            total.Min = std::max(total.Min, size.Min);
            total.Preferred = std::max(total.Preferred, size.Preferred);
        }
    }
    const float extra = Along(Padding.Total(), axis) + (axis == _direction ? Gaps(members.size()) : 0);
    // Padding and gaps can't shrink, so they count in Min and Preferred alike.
    Add(total, {extra, extra, 0});
    return total;
}

void LineLayout::ArrangeMembers(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    std::vector<RectTransform*> members = Members();
    if (Reverse) {
        std::ranges::reverse(members);
    }
    std::vector<LayoutSize> sizes;
    LayoutSize total;
    for (const RectTransform* member : members) {
        const Wish wish = WishOf(*member, _direction);
        // Even drops what stretching children ask for and gives each the weight 1, so they get
        // equal lengths from the room that fixed ones leave.
        sizes.push_back(Even && wish.Stretches ? LayoutSize{.Flexible = 1} : wish.Size);
        Add(total, sizes.back());
    }

    const float gaps = Gaps(members.size());
    const float room = Room(_direction) - gaps;
    // Sharing the total with itself gives the length of the whole line. Three children of 20 with
    // spacing 5 in 100 units have gaps 10 and room 90; the line is 70 long, starts at 15 when
    // centred, and puts the children at 15, 40 and 65.
    float start = AlignedStart(_direction, Share(total, total, room) + gaps);
    for (size_t i = 0; i < members.size(); ++i) {
        const float length = Share(sizes[i], total, room);
        Place(*members[i], _direction, start, length);
        start += length + Spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* member : Members()) {
        const Wish wish = WishOf(*member, axis);
        // A stretching child fills the room but keeps its minimum, even if it then sticks out.
        const float length = wish.Stretches ? std::max(Room(axis), wish.Size.Min) : wish.Size.Preferred;
        Place(*member, axis, AlignedStart(axis, length), length);
    }
}

float LineLayout::Gaps(size_t memberCount) const {
    // The test also keeps the unsigned count from wrapping round when there are no members.
    return memberCount > 1 ? Spacing * static_cast<float>(memberCount - 1) : 0;
}

}
