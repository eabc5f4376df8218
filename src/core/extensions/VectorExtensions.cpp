/*
 * Replaces, adds or scales vector components and maps positions onto a unit grid. Each function
 * returns a new value and keeps no state. The grid functions all round up, so a whole coordinate
 * belongs to the cell that ends there; the 3D forms that work on the ground drop y through
 * OnGround.
 */
#include "core/extensions/VectorExtensions.h"

#include "engine/math/Math.h"

#include <cmath>
#include <fmt/format.h>

namespace game::VectorExtensions {
namespace {

float CellCenter(float coordinate) {
    // Both 2.3 and 3 round up to 3 and give 2.5, while 2 gives 1.5.
    return std::ceil(coordinate) - 0.5f;
}

Vector2 OnGround(Vector3 v) {
    return {v.X, v.Z};
}

}

Vector2 WithX(Vector2 v, float x) {
    return {x, v.Y};
}

Vector2 WithY(Vector2 v, float y) {
    return {v.X, y};
}

Vector3 WithZ(Vector2 v, float z) {
    return {v.X, v.Y, z};
}

Vector2 AddX(Vector2 v, float x) {
    return {v.X + x, v.Y};
}

Vector2 AddY(Vector2 v, float y) {
    return {v.X, v.Y + y};
}

Vector3 WithX(Vector3 v, float x) {
    return {x, v.Y, v.Z};
}

Vector3 WithY(Vector3 v, float y) {
    return {v.X, y, v.Z};
}

Vector3 WithZ(Vector3 v, float z) {
    return {v.X, v.Y, z};
}

Vector3 WithXY(Vector3 v, float x, float y) {
    return {x, y, v.Z};
}

Vector3 AddX(Vector3 v, float x) {
    return {v.X + x, v.Y, v.Z};
}

Vector3 AddY(Vector3 v, float y) {
    return {v.X, v.Y + y, v.Z};
}

Vector3 AddZ(Vector3 v, float z) {
    return {v.X, v.Y, v.Z + z};
}

Vector3 MulX(Vector3 v, float mul) {
    return {v.X * mul, v.Y, v.Z};
}

float Cross(Vector2 lhs, Vector2 rhs) {
    return Vector2::Cross(lhs, rhs);
}

Vector2 Rotate(Vector2 v, float degrees) {
    return v.Rotated(degrees);
}

Vector2 RotateAroundPoint(Vector2 v, Vector2 center, float degrees) {
    return center + Rotate(v - center, degrees);
}

Vector2 GetPointOnCircle(Vector2 center, float angle, float radiusX, float radiusY) {
    // The unit direction is stretched per axis, so on an ellipse the point's real direction
    // differs from angle except on the axes.
    return center + Vector2::FromHeading(angle) * Vector2{radiusX, radiusY > 0 ? radiusY : radiusX};
}

float Distance(Vector3 point, const Ray& ray) {
    // The cross product grows with the direction's length, so this is a distance only when that
    // length is 1.
    return Vector3::Cross(ray.Direction, point - ray.Origin).Magnitude();
}

Vector2 ToCellCenter(Vector2 v) {
    return {CellCenter(v.X), CellCenter(v.Y)};
}

Vector3 ToCellCenter(Vector3 v) {
    return {CellCenter(v.X), 0, CellCenter(v.Z)};
}

Vector3 ToCellCenterZeroZ(Vector3 v) {
    return {CellCenter(v.X), CellCenter(v.Y), 0};
}

Vector2 ToCellCenter(Vector2Int v) {
    return v.ToFloat() + Vector2::One * 0.5f;
}

Vector3 ToCellCenter(Vector3Int v) {
    return v.ToFloat() + Vector3::One * 0.5f;
}

Vector3Int ToVector3Int(Vector2Int v) {
    return {v.X, v.Y, 0};
}

Vector2Int ToTilePosition(Vector2 v) {
    // Agrees with CellCenter: 2.3 and 3 both give tile 2, whose centre is 2.5. Flooring would put
    // 3 into tile 3.
    return {Math::CeilToInt(v.X - 1), Math::CeilToInt(v.Y - 1)};
}

Vector2Int ToTilePosition(Vector3 v) {
    return ToTilePosition(OnGround(v));
}

bool IsSameCell(Vector2 v, Vector2 point) {
    return Math::CeilToInt(v.X) == Math::CeilToInt(point.X) && Math::CeilToInt(v.Y) == Math::CeilToInt(point.Y);
}

bool IsSameCell(Vector3 v, Vector3 point) {
    return IsSameCell(OnGround(v), OnGround(point));
}

bool IsCellNeighbor(Vector3 v, Vector3 point) {
    // A diagonal neighbour differs by (1, 1), squared length 2, and passes; two cells along one
    // axis give 4 and fail. Height is ignored.
    return OnGround(point - v).SqrMagnitude() <= 2;
}

std::string ToID(Vector3 v) {
    // Uses cell indices, which are one above the tile's: x = 2.3 is written as 3, though its tile
    // is 2.
    return fmt::format("{}.{}.{}", Math::CeilToInt(v.X), Math::CeilToInt(v.Y), Math::CeilToInt(v.Z));
}

}
