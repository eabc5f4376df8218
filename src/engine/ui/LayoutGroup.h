#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Places the active children of its object. It never changes their anchors. After changing a field of a running
/// group, call WhenFieldsChanged.
class LayoutGroup : public Component, public ILayoutSource {
public:
    Insets Padding;
    Alignment Align = Alignment::Center;

    /// Sets the children's places and sizes along one axis.
    void Arrange(Axis axis);

    int LayoutPriority() const override { return 2; }
    void WhenFieldsChanged() override;

protected:
    /// The children that take part, in order.
    std::vector<RectTransform*> Members() const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// Where something of that length starts when it is aligned in the room.
    float AlignedStart(Axis axis, float length) const;
    /// `start` counts from the left or the top of the room.
    void Place(RectTransform& child, Axis axis, float start, float length) const;

    virtual void ArrangeMembers(Axis axis) = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenChildrenChanged() override;
    void WhenRectChanged() override;
    void EachLateFrame() override;
    size_t ChildSizesHash() const;

    size_t _arrangedHash = 0;
};

}
