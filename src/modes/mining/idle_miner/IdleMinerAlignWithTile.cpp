/*
 * Snaps the transform to its grid cell, shifting drops by half a cell before the lookup and back
 * afterwards.
 */
#include "modes/mining/idle_miner/IdleMinerAlignWithTile.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Grid.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"

namespace game {

DESCRIBE(IdleMinerAlignWithTile, Component) {}

void IdleMinerAlignWithTile::Align() {
    const Handle<engine::Grid> grid = GetComponentInParent<engine::Grid>();
    if (!grid) {
        Log::Warning("[IdleMinerAlignWithTile] No Grid found in parents");
        return;
    }
    Vector3 offset;
    if (GetComponent<IdleMinerRewardDrop>()) {
        // With cells of 1 from the origin, a drop at (2.1, 3.1) is looked up at (2.6, 3.6) and
        // lands on (2, 3), the corner.
        offset = {grid->CellSize.X * 0.5f, grid->CellSize.Y * 0.5f, 0.0f};
    }
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector2Int cell = grid->WorldToCell(position + offset);
    const Vector3 center = grid->GetCellCenterWorld(cell) - offset;
    transform.SetPosition({center.X, center.Y, position.Z});
}

}
