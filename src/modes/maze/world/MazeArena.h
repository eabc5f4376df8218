#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Grid;
class Sprite;
}

namespace game {

class MazeNavMap;

/// The root of an arena template: the grid that cells are counted on, where the hero starts on the first visit, the
/// road with its navigation, the area the camera may show, and the icon of the arena's quest items.
class MazeArena final : public Component {
public:
    Handle<engine::Grid> Grid;
    Handle<engine::Transform> StartPoint;
    Handle<MazeNavMap> NavMap;
    Handle<engine::Collider> BoundingBox;
    Ref<engine::Sprite> QuestItemIcon;

    Vector2Int WorldToCell(Vector3 world) const;
    /// The centre of the cell, in the world.
    Vector3 CellToWorld(Vector2Int cell) const;
    /// Builds the navigation map's graph; the world indexes it itself.
    void Initialize();
};

}
