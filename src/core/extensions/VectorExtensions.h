#pragma once

#include "engine/math/Ray.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

/// Small edits of vectors, plane geometry and the unit grid. Angles are in degrees, counter-clockwise.
///
/// Cell n of the grid spans (n - 1, n] and is tile n - 1. For 3D positions the grid lies in the x-z plane.
namespace game::VectorExtensions {

Vector2 WithX(Vector2 v, float x);
Vector2 WithY(Vector2 v, float y);
Vector3 WithZ(Vector2 v, float z);
Vector2 AddX(Vector2 v, float x);
Vector2 AddY(Vector2 v, float y);

Vector3 WithX(Vector3 v, float x);
Vector3 WithY(Vector3 v, float y);
Vector3 WithZ(Vector3 v, float z);
Vector3 WithXY(Vector3 v, float x, float y);
Vector3 AddX(Vector3 v, float x);
Vector3 AddY(Vector3 v, float y);
Vector3 AddZ(Vector3 v, float z);
Vector3 MulX(Vector3 v, float mul);

float Cross(Vector2 lhs, Vector2 rhs);
Vector2 Rotate(Vector2 v, float degrees);
Vector2 RotateAroundPoint(Vector2 v, Vector2 center, float degrees);
/// On an ellipse, or on a circle when radiusY is not positive.
Vector2 GetPointOnCircle(Vector2 center, float angle, float radiusX, float radiusY = 0);
/// To the whole line of the ray, behind its origin too.
float Distance(Vector3 point, const Ray& ray);

Vector2 ToCellCenter(Vector2 v);
/// y becomes 0.
Vector3 ToCellCenter(Vector3 v);
/// On the x-y plane; z becomes 0.
Vector3 ToCellCenterZeroZ(Vector3 v);
/// Whole coordinates name a tile, whose centre is at +0.5.
Vector2 ToCellCenter(Vector2Int v);
Vector3 ToCellCenter(Vector3Int v);
Vector3Int ToVector3Int(Vector2Int v);
Vector2Int ToTilePosition(Vector2 v);
Vector2Int ToTilePosition(Vector3 v);
bool IsSameCell(Vector2 v, Vector2 point);
bool IsSameCell(Vector3 v, Vector3 point);
/// For two cell centres: the same cell or one of its eight neighbours.
bool IsCellNeighbor(Vector3 v, Vector3 point);
/// The cell's three indices, as in "3.1.-2".
std::string ToID(Vector3 v);

}
