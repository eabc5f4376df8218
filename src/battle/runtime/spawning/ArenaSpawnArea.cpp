/*
 * Measures, for each grid point on the floor, the way to the nearest obstacle, and answers
 * questions about free space from that table. CalculateDistanceFields must run first: it sets the
 * rectangle and size, which give positions their cell and cells their index, and fills two arrays
 * that share this index. Until then Sample gives zero and FindPoints adds nothing. The
 * measurements are a snapshot, so obstacles that move or appear later count only after another
 * calculation.
 */
#include "battle/runtime/spawning/ArenaSpawnArea.h"

#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/math/MinMax.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace game {

namespace {

/// A calculation that takes more seconds than this is logged.
constexpr float SlowCalculationTime = 1.0f;

/// What is not finite lies far outside every grid.
int ToCell(float wholeNumber) {
    return std::isfinite(wholeNumber) ? Math::ToInt(wholeNumber) : std::numeric_limits<int>::min();
}

// Only enabled, solid colliders of the environment layer count. An empty exemption tag exempts
// nothing.
bool IsObstacle(const Collider& collider) {
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    const bool isExempt = !layers.NotObstacleTag.empty() && collider.GetSceneObject().Tag() == layers.NotObstacleTag;
    return !isExempt && collider.Layer() == layers.Environment && !collider.IsTrigger() && collider.IsEnabled();
}

std::vector<Handle<Collider>> FindObstacles(const Landscape& landscape, Handle<Collider> border) {
    std::vector<Handle<Collider>> obstacles = landscape.GetComponentsInChildren<Collider>();
    std::erase_if(obstacles, [](const Handle<Collider>& collider) { return !IsObstacle(*collider); });
    // The border counts even if it is not among the landscape's children or the filter has dropped
    // it, so the list is never empty.
    CollectionExtensions::AddIfNew(obstacles, border);
    return obstacles;
}

Vector2 FromNearestObstacle(const std::vector<Handle<Collider>>& obstacles, Vector2 point) {
    Vector2 nearest;
    float nearestSqrDistance = Math::Infinity;
    for (const Handle<Collider>& obstacle : obstacles) {
        const Vector2 away = point - obstacle->ClosestPoint(point);
        if (away.SqrMagnitude() <= nearestSqrDistance) {
            nearest = away;
            nearestSqrDistance = away.SqrMagnitude();
        }
        if (nearestSqrDistance == 0.0f) {
            break;
        }
    }
    return nearest;
}

Vector3 Bilerp(Vector3 q11, Vector3 q21, Vector3 q12, Vector3 q22, Vector2 fraction) {
    const Vector3 lower = Vector3::LerpUnclamped(q11, q21, fraction.X);
    const Vector3 upper = Vector3::LerpUnclamped(q12, q22, fraction.X);
    return Vector3::LerpUnclamped(lower, upper, fraction.Y);
}

/// The cells along one axis that are within reach of the centre and keep a margin to both ends of the grid.
MinMaxInt Window(int64_t center, int64_t reach, int64_t margin, int64_t last) {
    // Clamping to last + 1 and -1 makes an impossible window empty. Centre 5, reach 3, margin 2
    // and last 20 give 2 to 8; a centre at the lowest int gives 2 to -1, which a loop skips. The
    // 64-bit sums do not overflow on such a centre.
    return {static_cast<int>(std::min(std::max(margin, center - reach), last + 1)),
            static_cast<int>(std::max<int64_t>(std::min(last - margin, center + reach), -1))};
}

}

DESCRIBE(ArenaSpawnArea, Component) {
    FIELD(DrawGizmo);
}

void ArenaSpawnArea::CalculateDistanceFields(Landscape& landscape) {
    const auto startTime = std::chrono::steady_clock::now();
    const Handle<PolygonCollider> floor = GetComponent<PolygonCollider>();
    const Handle<EdgeCollider> border = GetComponent<EdgeCollider>();
    if (!floor || !border) {
        Log::Error("ArenaSpawnArea needs a PolygonCollider and an EdgeCollider");
        return;
    }

    Rect = floor->Bounds().XY().Expanded(CellSize);
    Size = {Math::ToInt(Rect.Width) + 1, Math::ToInt(Rect.Height) + 1};
    // Size has to be set before IndexOf is used, as the row length comes from it. Size (3, 2)
    // gives 2 * 4 + 3 + 1 = 12 entries, a row of 4 for each of the 3 values of y.
    DirectionToCollider.assign(IndexOf(Size) + 1, Vector2::Zero);
    DistanceField.assign(IndexOf(Size) + 1, 0.0f);

    const std::vector<Handle<Collider>> obstacles = FindObstacles(landscape, border);
    for (int x = 0; x <= Size.X; ++x) {
        for (int y = 0; y <= Size.Y; ++y) {
            if (const Vector2 center = TileCenterToWorld(x, y); floor->OverlapPoint(center)) {
                const Vector2 away = FromNearestObstacle(obstacles, center);
                DirectionToCollider[IndexOf({x, y})] = away;
                DistanceField[IndexOf({x, y})] = away.Magnitude();
            }
        }
    }

    const std::chrono::duration<float> seconds = std::chrono::steady_clock::now() - startTime;
    if (seconds.count() > SlowCalculationTime) {
        Log::Info(Format("Calculate distance field time {0}", seconds.count()));
    }
}

Vector2Int ArenaSpawnArea::WorldToTile(Vector2 point) const {
    // Half a cell is added because centres, not corners, lie on whole steps from the rectangle's
    // minimum: a point 1.6 to the right of it becomes 2.1 and falls in column 2.
    const Vector2 shifted = point - Rect.Min() + HalfCell;
    return {ToCell(std::floor(shifted.X)), ToCell(std::floor(shifted.Y))};
}

Vector2 ArenaSpawnArea::TileCenterToWorld(int x, int y) const {
    return Rect.Min() + Vector2Int{x, y}.ToFloat();
}

// Only the flat index is checked, so the caller has to make sure that x and y are in the grid.
float ArenaSpawnArea::GetDistanceToWall(int x, int y) const {
    return DistanceField.at(IndexOf({x, y}));
}

bool ArenaSpawnArea::IsPointInsideArea(Vector2 point, float minDistance, bool precise) const {
    if (!Rect.Contains(point)) {
        return false;
    }
    const Vector2Int tile = WorldToTile(point);
    // The distance is known for the cell's centre, which is up to about 0.71 from the point. The
    // extra unit covers that: with a minDistance of 2, a cell that holds 3 leaves its points at
    // least 2.29 from the obstacle.
    const float needed = minDistance + CellSize;
    return GetDistanceToWall(tile.X, tile.Y) >= needed || (precise && Sample(point, minDistance).Z >= needed);
}

Vector3 ArenaSpawnArea::Sample(Vector2 point, float minDistance) const {
    const Vector2Int tile = WorldToTile(point);
    if (!IsTileInField(tile)) {
        return Vector3::Zero;
    }
    const Vector3 own = CellAt(tile);
    if (own.Z > minDistance + CellSize) {
        return own;
    }

    // The shift by half a cell turns the rounding into a floor, so low is the centre to the lower
    // left. At 2.7 from the minimum the own column is 3, low is 2 and the fraction 0.7.
    const Vector2Int low = WorldToTile(point - HalfCell);
    const Vector2Int high = low + Vector2Int{1, 1};
    if (!IsTileInField(low) || !IsTileInField(high)) {
        return own;
    }
    const Vector2 fraction = point - TileCenterToWorld(low.X, low.Y);
    return Bilerp(CellAt(low), CellAt({high.X, low.Y}), CellAt({low.X, high.Y}), CellAt(high), fraction);
}

bool ArenaSpawnArea::FindPoints(std::vector<Vector2>& points, Vector2 center, const MinMax& range,
                                float minDistance) const {
    const Vector2Int tile = WorldToTile(center);
    const int reach = ToCell(std::trunc(range.Max));
    const float needed = minDistance + CellSize;
    const int margin = Math::FloorToInt(needed);
    const MinMaxInt columns = Window(tile.X, reach, std::max(margin, 0), Size.X);
    const MinMaxInt rows = Window(tile.Y, reach, std::max(margin, 0), Size.Y);

    // Max limits a square of cells and Min a circle, both measured from the tile's centre and not
    // from the exact point.
    for (int x = columns.Min; x <= columns.Max; ++x) {
        for (int y = rows.Min; y <= rows.Max; ++y) {
            const bool isFree = IsTileInField({x, y}) && GetDistanceToWall(x, y) >= needed;
            if (isFree && (Vector2Int{x, y} - tile).ToFloat().SqrMagnitude() >= range.Min * range.Min) {
                points.push_back(TileCenterToWorld(x, y));
            }
        }
    }
    return !points.empty();
}

// A floor that is missing or switched off passes.
void ArenaSpawnArea::CheckContent() const {
    const Handle<PolygonCollider> floor = GetComponent<PolygonCollider>();
    if (floor && floor->IsEnabled() && !floor->IsTrigger()) {
        Throw("The floor's PolygonCollider must be a trigger, or nothing can stand on it");
    }
}

// The upper bounds are inclusive because Size holds the highest indices.
bool ArenaSpawnArea::IsTileInField(Vector2Int tile) const {
    return !DistanceField.empty() && tile.X >= 0 && tile.X <= Size.X && tile.Y >= 0 && tile.Y <= Size.Y;
}

size_t ArenaSpawnArea::IndexOf(Vector2Int tile) const {
    return static_cast<size_t>(tile.Y) * Stride() + tile.X;
}

Vector3 ArenaSpawnArea::CellAt(Vector2Int tile) const {
    const size_t index = IndexOf(tile);
    return Vector3(DirectionToCollider[index], DistanceField[index]);
}

}
