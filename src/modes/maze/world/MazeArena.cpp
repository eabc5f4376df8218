/*
 * Converts between world positions and cells through the arena's one Grid, so both directions
 * agree, and passes the arena itself to the navigation map when that map is calculated.
 */
#include "modes/maze/world/MazeArena.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "modes/maze/navigation/MazeNavMap.h"

namespace game {

DESCRIBE(MazeArena, Component) {
    FIELD(Grid);
    FIELD(StartPoint);
    FIELD(NavMap);
    FIELD(BoundingBox);
    FIELD(QuestItemIcon).Optional();
}

Vector2Int MazeArena::WorldToCell(Vector3 world) const {
    return Grid->WorldToCell(world);
}

Vector3 MazeArena::CellToWorld(Vector2Int cell) const {
    return Grid->GetCellCenterWorld(cell);
}

void MazeArena::Initialize() {
    NavMap->Calculate(this);
}

}
