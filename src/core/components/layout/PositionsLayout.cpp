/*
 * Assigns authored positions to children by child index, on enabling and, unless switched off,
 * when the children change. The list can also be sorted or refilled from the children.
 */
#include "core/components/layout/PositionsLayout.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

DESCRIBE(PositionsLayout, Component) {
    FIELD(DisableOnTransformChildrenChangedUpdatePosition);
    FIELD(Positions);
    FIELD(RewardPosition);
    METHOD(UpdatePositions);
}

Vector3 PositionsLayout::GetPosition(int index) const {
    // The empty check comes first because a modulo by zero is undefined. With 3 positions, index 4
    // gives 1, while -1 stays -1 and is clamped to 0.
    return Positions.empty() ? Vector3{} : CollectionExtensions::GetClamp(Positions, index % PositionsCount());
}

void PositionsLayout::UpdatePositions() {
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).SetLocalPosition(GetPosition(index));
    }
}

void PositionsLayout::OrderPositionsByY() {
    // Positions of equal height keep their order. The children do not move until UpdatePositions
    // runs.
    std::ranges::stable_sort(Positions, std::greater(), &Vector3::Y);
}

void PositionsLayout::SyncPositions() {
    // Children beyond the list are ignored, and positions beyond the children keep their values.
    for (int index = 0; index < std::min(GetTransform().ChildCount(), PositionsCount()); ++index) {
        Positions[index] = GetTransform().Child(index).LocalPosition();
    }
}

void PositionsLayout::WhenEnabled() {
    UpdatePositions();
}

void PositionsLayout::WhenChildrenChanged() {
    if (!DisableOnTransformChildrenChangedUpdatePosition) {
        UpdatePositions();
    }
}

}
