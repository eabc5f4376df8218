#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Unit;
class UnitTransform;

/// The crowd's placements in one flat list beside Battle::Units: for each unit, its UnitTransform and the placement
/// of its physics body. The pass that brings the units up to their bodies after each physics step walks this list
/// and reads two objects a unit, where the walk from the unit through its transform and body read four.
class CrowdPlacements {
public:
    /// Copies each unit's body position into its UnitTransform, in the order of `units`. A slot whose unit is not
    /// the one at its place is filled again first.
    void Sync(const std::vector<Ref<Unit>>& units);
    void Clear();

private:
    struct Slot {
        Ref<Unit> Owner;  ///< Held, so that another unit cannot come to stand at its address while it is listed.
        UnitTransform* Transform = nullptr;
        Handle<engine::Transform> Placement;
    };

    static void Fill(Slot& slot, const Ref<Unit>& unit);
    void LoadAhead(size_t index) const;

    std::vector<Slot> _slots;
};

}
