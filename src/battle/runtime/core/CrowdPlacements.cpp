/*
 * Keeps one slot per unit, index for index with the list given to `Sync`, and copies positions
 * through the slots. `Sync` drops surplus slots, adds missing ones and refills those whose owner
 * differs.
 */
#include "battle/runtime/core/CrowdPlacements.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/scene/Transform.h"

namespace game {

void CrowdPlacements::Sync(const std::vector<Ref<Unit>>& units) {
    if (_slots.size() > units.size()) {
        _slots.resize(units.size());
    }
    for (size_t index = 0; index < units.size(); ++index) {
        if (index == _slots.size()) {
            _slots.emplace_back();
        }
        Slot& slot = _slots[index];
        // When A, B, C becomes A, C, the third slot is cut and the second is refilled with C.
        if (slot.Owner.Get() != units[index].Get()) {
            Fill(slot, units[index]);
        }
        LoadAhead(index);
        slot.Transform->SyncPosition(slot.Placement->Position2D());
    }
}

void CrowdPlacements::Clear() {
    _slots.clear();
}

void CrowdPlacements::Fill(Slot& slot, const Ref<Unit>& unit) {
    slot.Owner = unit;
    slot.Transform = unit->Transform.operator->();
    slot.Placement = slot.Transform->BodyPlacement();
}

void CrowdPlacements::LoadAhead(size_t index) const {
    constexpr size_t Distance = 8;
    // With 20 slots, index 0 loads slot 8 early, and from index 12 on there is nothing left to
    // load.
    if (index + Distance >= _slots.size()) {
        return;
    }
    const Slot& ahead = _slots[index + Distance];
    if (ahead.Transform) {
        __builtin_prefetch(ahead.Transform, 1);
    }
    if (const engine::Transform* placement = ahead.Placement.Get()) {
        placement->PrefetchPlacement();
    }
}

}
