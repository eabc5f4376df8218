#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class Landscape;
struct MinMax;

/// The walkable floor of a landscape, as a grid of one-unit cells that know how far the nearest obstacle is.
class ArenaSpawnArea final : public Component {
public:
    static constexpr float CellSize = 1.0f;
    static constexpr Vector2 HalfCell = {0.5f, 0.5f};

    engine::Rect Rect;                         ///< In the world; cell (0, 0) has its centre on the lower left corner.
    Vector2Int Size;                           ///< The highest cell indices.
    std::vector<Vector2> DirectionToCollider;  ///< Row by row: from the nearest obstacle to the cell's centre.
    std::vector<float> DistanceField;          ///< Row by row; 0 outside the floor.
    bool DrawGizmo = false;

    void CalculateDistanceFields(Landscape& landscape);

    int Stride() const { return Size.X + 1; }
    Vector2Int WorldToTile(Vector2 point) const;
    Vector2 TileCenterToWorld(int x, int y) const;
    float GetDistanceToWall(int x, int y) const;
    bool IsPointInsideArea(Vector2 point, float minDistance, bool precise) const;
    /// X and Y: the vector from the nearest obstacle to the point. Z: the distance.
    Vector3 Sample(Vector2 point, float minDistance) const;
    /// Appends the free cell centres around the centre, and says whether the list now has any.
    bool FindPoints(std::vector<Vector2>& points, Vector2 center, const MinMax& range, float minDistance) const;

    void CheckContent() const;

private:
    bool IsTileInField(Vector2Int tile) const;
    size_t IndexOf(Vector2Int tile) const;
    Vector3 CellAt(Vector2Int tile) const;
};

}
