#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

/// A triangle in the x-y plane.
struct Triangle {
    Vector3 A;
    Vector3 B;
    Vector3 C;
    float Area = 0.0f;
    float SumUpArea = 0.0f;  ///< Its area and those of the triangles before it in a list, for picking by area.

    /// Drops z.
    Triangle(Vector3 a, Vector3 b, Vector3 c, float sumUpArea = 0.0f);

    Vector3 AB() const { return B - A; }
    Vector3 AC() const { return C - A; }
    Vector3 BC() const { return C - B; }
    Vector3 CA() const { return A - C; }

    /// The point with weight u on B and v on C.
    Vector3 UVSample(float u, float v) const;
    Vector3 UVSample(Vector2 uv) const { return UVSample(uv.X, uv.Y); }
    /// Not uniform: the points gather towards B.
    Vector3 RandomSample() const;
};

/// One stretch of an outline.
struct Edge {
    Vector3 From;
    Vector3 To;
    float Length = 0.0f;
    float StartLength = 0.0f;  ///< Of the outline before it.

    Vector3 RandomSample() const;
};

/// Where points lie in relation to triangles.
namespace MeshSampler {

/// The edge opposite a counts as outside.
bool IsPointInTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
bool IsPointInTriangle(Vector3 point, const Triangle& triangle);
bool IsPointInMesh(Vector3 point, const std::vector<Triangle>& mesh);

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end);
Vector3 ClosestPointOnTriangleEdges(Vector3 point, const Triangle& triangle);
/// The point itself for an empty mesh.
Vector3 ClosestPointOnMeshEdges(Vector3 point, const std::vector<Triangle>& mesh);

float DistanceToTriangleEdges(Vector3 point, const Triangle& triangle);
float SqrDistanceToTriangleEdges(Vector3 point, const Triangle& triangle);
/// To the nearest edge, also from inside. 0 for an empty mesh.
float SqrDistanceToMesh(Vector3 point, const std::vector<Triangle>& mesh);

}

}
