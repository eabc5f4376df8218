/*
 * Lays points out on a circle or a spiral, and shifts the points of a layout in place. Relaxing
 * runs in rounds: each first pushes close pairs apart and then moves points that lie off the mesh
 * back towards it, so that the mesh has the last word.
 */
#include "battle/runtime/spawning/SamplerUtility.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace game::SamplerUtility {

namespace {

Vector2 DirectionAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

void PushApart(Vector2& first, Vector2& second, float radii) {
    if ((first - second).SqrMagnitude() > radii * radii) {
        return;
    }
    const Vector2 middle = (first + second) / 2.0f;
    // Points that coincide have no direction to part in, and their distance would be a divisor
    // near 0 below, so a random direction is drawn.
    if (first.IsNear(second)) {
        const Vector2 push = Random::InsideUnitCircle() * radii;
        first = middle + push;
        second = middle - push;
        return;
    }
    // Each point moves outwards by radii: at 0 and 1 with radii 2 the factor is 2 / 0.5 = 4, and
    // they end at -2 and 3.
    const float factor = radii / (Vector2::Distance(first, second) / 2.0f);
    first += (first - middle) * factor;
    second += (second - middle) * factor;
}

void PushOntoMesh(Vector2& point, float radii, const std::vector<Triangle>& mesh) {
    if (!mesh.empty() && !MeshSampler::IsPointInMesh(Vector3(point), mesh)) {
        const Vector2 onEdge = MeshSampler::ClosestPointOnMeshEdges(Vector3(point), mesh).XY();
        // Goes beyond the edge by radii: from x = -1, with the nearest edge at x = 0 and radii
        // 0.5, the point ends at x = 0.5.
        point = onEdge + (onEdge - point).Normalized() * radii;
    }
}

}

void JitterPoints(std::vector<Vector2>& points, float amount) {
    for (Vector2& point : points) {
        point += DirectionAt(Random::Range(0.0f, Pi2)) * amount;
    }
}

std::vector<Vector2> CircleSampler(int count, float radius, Vector2 center) {
    // The lower bound avoids a division by 0.
    const float step = Pi2 / static_cast<float>(std::max(count, 1));
    std::vector<Vector2> points;
    for (int index = 0; index < count; ++index) {
        points.push_back(DirectionAt(step * static_cast<float>(index)) * radius);
    }
    return points;
}

std::vector<Vector2> PhyllotaxisSampler(int count, float radius, Vector2 center, bool includeCenter) {
    const int first = includeCenter ? 0 : 1;
    std::vector<Vector2> points;
    for (int index = first; index < count; ++index) {
        const auto turn = static_cast<float>(index);
        // The square root spreads the points evenly over the area. With a count of 4, the centre
        // and a radius of 10, the distances are 0, 5, 7.07 and 8.66: the rim itself is not
        // reached.
        const float distance = radius * std::sqrt(turn / static_cast<float>(count + first));
        points.push_back(DirectionAt(turn * Pi2 * GoldenRatio) * distance);
    }
    return points;
}

void RelaxPoints(std::vector<Vector2>& points, int iterations, float radii, const std::vector<Triangle>& triangles) {
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (Vector2& first : points) {
            for (Vector2& second : points) {
                // Compares places and not values, so that equal points are still parted.
                if (&first != &second) {
                    PushApart(first, second, radii);
                }
            }
        }
        for (Vector2& point : points) {
            PushOntoMesh(point, radii, triangles);
        }
    }
}

}
