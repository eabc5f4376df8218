/*
 * Derives the sorting layer and order of a canvas or a sprite group from a canvas above it. The
 * values are written when a component is enabled or started, or on an explicit call, and are not
 * updated in between, so a later change to the parent canvas shows only after the next such run.
 */
#include "core/components/layout/SortingOffsets.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace game {

DESCRIBE(OrderInLayerBringToFront, Component) {
    FIELD(Offset);
}

DESCRIBE(OrderInLayerOffset, Component) {
    FIELD(Offset);
}

DESCRIBE(SortingGroupOffset, Component) {
    FIELD(SortingGroup).Optional();
    FIELD(Offset);
    FIELD(SetOnEnable);
    FIELD(SetOnStart);
}

static Handle<Canvas> CanvasAbove(const Component& component) {
    // The search starts at the parent so that it does not find the canvas on the object itself.
    const Handle<Transform> parent = component.GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

int OrderInLayerBringToFront::GetMaxChildSortingOrder(const Canvas& parent) const {
    int highest = parent.SortingOrder;
    for (const Transform* child : parent.GetTransform().Children()) {
        const auto canvas = child->GetComponent<Canvas>();
        // Its own canvas is left out, or the order from the last enabling would push it higher
        // each time.
        if (child != &GetTransform() && canvas && canvas->OverridesSorting()) {
            highest = std::max(highest, canvas->SortingOrder);
        }
    }
    return highest;
}

void OrderInLayerBringToFront::WhenEnabled() {
    const Handle<Canvas> own = GetComponent<Canvas>();
    const Handle<Canvas> parent = CanvasAbove(*this);
    if (!own || !parent) {
        return;
    }
    own->SortingLayer = parent->SortingLayer;
    const int highest = GetMaxChildSortingOrder(*parent);
    // With the parent at 10, siblings at 12 and 15 and Offset 1, the canvas gets 16. When no
    // sibling is above the parent, only the layer is copied, and the override and order stay as
    // they were.
    if (parent->SortingOrder < highest) {
        own->SetOverrideSorting(true);
        own->SortingOrder = highest + Offset;
    }
}

void OrderInLayerOffset::WhenEnabled() {
    if (const Handle<Canvas> parent = CanvasAbove(*this)) {
        // The canvas is dereferenced unchecked, so the object must have one whenever there is a
        // canvas above.
        Canvas& own = *GetComponent<Canvas>();
        own.SetOverrideSorting(true);
        own.SortingLayer = parent->SortingLayer;
        own.SortingOrder = parent->SortingOrder + Offset;
    }
}

void SortingGroupOffset::SetOffset(bool forceAdd) {
    if (!SortingGroup) {
        // The group that is found is kept in the field, so later calls skip the search.
        SortingGroup = GetComponentInChildren<engine::SortingGroup>(Inactive::Include);
    }
    // The enable and start hooks pass false, so a group is added only when a caller asks for it.
    if (!SortingGroup && forceAdd) {
        SortingGroup = AddComponent<engine::SortingGroup>();
    }
    const auto canvas = GetComponentInParent<Canvas>();
    if (SortingGroup && canvas) {
        SortingGroup->SortingLayer = canvas->SortingLayer;
        SortingGroup->SortingOrder = canvas->SortingOrder + Offset;
    }
}

void SortingGroupOffset::WhenEnabled() {
    if (SetOnEnable) {
        SetOffset(false);
    }
}

void SortingGroupOffset::WhenStarted() {
    if (SetOnStart) {
        SetOffset(false);
    }
}

}
