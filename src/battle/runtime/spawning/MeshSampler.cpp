/*
 * Tells where a point lies in relation to triangles in the x-y plane, and draws random points from
 * triangles and edges. The containment tests all end in one barycentric test. Distances build up
 * from segment to triangle to mesh, each level keeping the nearest candidate of the one below, and
 * are measured to the edges even for a point inside.
 */
#include "battle/runtime/spawning/MeshSampler.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <array>
#include <cmath>

namespace game {

// Area is computed from A, B and C, so they must stay declared before it. Corners (0,0), (4,0) and
// (0,3) give a cross product of length 12 and an area of 6.
Triangle::Triangle(Vector3 a, Vector3 b, Vector3 c, float sumUpArea)
    : A(a.XY()), B(b.XY()), C(c.XY()), Area(Vector3::Cross(AB(), AC()).Magnitude() / 2.0f), SumUpArea(sumUpArea) {}

Vector3 Triangle::UVSample(float u, float v) const {
    return A * (1.0f - u - v) + B * u + C * v;
}

Vector3 Triangle::RandomSample() const {
    const float u = Random::Value();
    // v stops at 1 - u to stay within the triangle: u = 0.8 leaves v only 0 to 0.2.
    return UVSample(u, Random::Range(0.0f, 1.0f - u));
}

Vector3 Edge::RandomSample() const {
    return Vector3::LerpUnclamped(From, To, Random::Value());
}

namespace MeshSampler {

bool IsPointInTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 toB = b - a;
    const Vector3 toC = c - a;
    const float bb = Vector3::Dot(toB, toB);
    const float bc = Vector3::Dot(toB, toC);
    const float cc = Vector3::Dot(toC, toC);
    const float alongB = Vector3::Dot(point - a, toB);
    const float alongC = Vector3::Dot(point - a, toC);

    // For a = (0,0), b = (4,0), c = (0,3) and the point (1,1), u is 36/144 and v is 48/144; their
    // sum is below 1, so the point is inside. A divisor of 0, from corners on one line, makes u
    // and v infinite or NaN, and the test fails.
    const float scale = 1.0f / (bb * cc - bc * bc);
    const float u = (alongB * cc - bc * alongC) * scale;
    const float v = (bb * alongC - alongB * bc) * scale;
    return u >= 0.0f && v >= 0.0f && u + v < 1.0f;
}

bool IsPointInTriangle(Vector3 point, const Triangle& triangle) {
    return IsPointInTriangle(point, triangle.A, triangle.B, triangle.C);
}

bool IsPointInMesh(Vector3 point, const std::vector<Triangle>& mesh) {
    return std::any_of(mesh.begin(), mesh.end(),
                       [point](const Triangle& triangle) { return IsPointInTriangle(point, triangle); });
}

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 direction = (end - start).Normalized();
    const float along = Vector3::Dot(point - start, direction);
    // The clamp keeps the result on the segment: from (0,0) to (4,0), the point (6,2) lies 6 along
    // and gets the end (4,0).
    return start + direction * Math::Clamp(along, 0.0f, Vector3::Distance(start, end));
}

Vector3 ClosestPointOnTriangleEdges(Vector3 point, const Triangle& triangle) {
    const std::array candidates = {ClosestPointOnSegment(point, triangle.A, triangle.B),
                                   ClosestPointOnSegment(point, triangle.A, triangle.C),
                                   ClosestPointOnSegment(point, triangle.B, triangle.C)};
    return CollectionExtensions::MinBy(candidates, [point](Vector3 other) { return (other - point).SqrMagnitude(); });
}

Vector3 ClosestPointOnMeshEdges(Vector3 point, const std::vector<Triangle>& mesh) {
    Vector3 closest = point;
    float closestSqrDistance = Math::Infinity;
    for (const Triangle& triangle : mesh) {
        const Vector3 candidate = ClosestPointOnTriangleEdges(point, triangle);
        // Edges between two triangles count as well, so the result need not lie on the outline of
        // the mesh. On a tie the earlier triangle wins.
        if (const float sqrDistance = (candidate - point).SqrMagnitude(); sqrDistance < closestSqrDistance) {
            closest = candidate;
            closestSqrDistance = sqrDistance;
        }
    }
    return closest;
}

float DistanceToTriangleEdges(Vector3 point, const Triangle& triangle) {
    return std::sqrt(SqrDistanceToTriangleEdges(point, triangle));
}

float SqrDistanceToTriangleEdges(Vector3 point, const Triangle& triangle) {
    return (ClosestPointOnTriangleEdges(point, triangle) - point).SqrMagnitude();
}

float SqrDistanceToMesh(Vector3 point, const std::vector<Triangle>& mesh) {
    return (ClosestPointOnMeshEdges(point, mesh) - point).SqrMagnitude();
}

}

}
