/*
 * Builds a grid centred on a point and cuts sets of points down by rectangle, mesh or chance. Both
 * distance filters give KeepBest a pair as rank: false for inside sorts before true for outside,
 * and the distance only decides between points on the same side.
 */
#include "battle/runtime/spawning/GridSampler.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace game::GridSampler {

namespace {

// At least 1, so that a length below one cell, or a grid size of 0 or less, still gives one row or
// column.
int CountAlong(float length, float gridSize) {
    return gridSize > 0.0f ? std::max(1, Math::ToInt(length / gridSize)) : 1;
}

/// Where one of so many evenly spaced points lies from their middle.
float OffsetOf(int index, int count, float gridSize) {
    // 3 points with a grid size of 2 lie at -2, 0 and 2, and 4 lie at -3, -1, 1 and 3: one point
    // more shifts a row by half a step, which makes the hexagonal layout.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * gridSize;
}

/// The samples of the lowest ranks; equal ones keep their order.
std::vector<Vector2> KeepBest(std::vector<Vector2> samples, int count, const auto& rankOf) {
    if (std::ssize(samples) >= count) {
        std::stable_sort(samples.begin(), samples.end(), [&](Vector2 a, Vector2 b) { return rankOf(a) < rankOf(b); });
        // A negative count leaves nothing.
        samples.resize(std::max(count, 0));
    }
    return samples;
}

}

std::vector<Vector2> SampleGrid(Vector2 center, float gridSize, float width, float height, bool hexagonal) {
    const int columns = CountAlong(width, gridSize);
    const int rows = CountAlong(height, gridSize);
    std::vector<Vector2> points;
    for (int row = 0; row < rows; ++row) {
        const int inRow = hexagonal && row % 2 == 1 ? columns + 1 : columns;
        for (int column = 0; column < inRow; ++column) {
            points.push_back(center + Vector2{OffsetOf(column, inRow, gridSize), OffsetOf(row, rows, gridSize)});
        }
    }
    return points;
}

bool CheckBounds(Vector2 point, Vector2 center, float width, float height) {
    return std::abs(point.X - center.X) <= width / 2.0f && std::abs(point.Y - center.Y) <= height / 2.0f;
}

std::vector<Vector3> FilterByMesh(const std::vector<Vector2>& samples, const std::vector<Triangle>& mesh) {
    std::vector<Vector3> inside;
    for (const Vector2 sample : samples) {
        // An empty mesh contains no point, so nothing passes.
        if (MeshSampler::IsPointInMesh(Vector3(sample), mesh)) {
            inside.emplace_back(sample);
        }
    }
    return inside;
}

std::vector<Vector2> FilterByBoundsAndDistance(std::vector<Vector2> samples, Vector2 center, float width, float height,
                                               int count) {
    return KeepBest(std::move(samples), count, [=](Vector2 sample) {
        return std::pair(!CheckBounds(sample, center, width, height), (sample - center).SqrMagnitude());
    });
}

std::vector<Vector2> FilterByMeshAndDistance(std::vector<Vector2> samples, const std::vector<Triangle>& mesh,
                                             int count) {
    // With an empty mesh all points rank alike, as outside at distance 0, so the first ones are
    // kept.
    return KeepBest(std::move(samples), count, [&mesh](Vector2 sample) {
        const Vector3 point(sample);
        return std::pair(!MeshSampler::IsPointInMesh(point, mesh), MeshSampler::SqrDistanceToMesh(point, mesh));
    });
}

std::vector<Vector3> FilterByCountRandom(std::vector<Vector3> samples, int count) {
    if (std::ssize(samples) < count) {
        return samples;
    }
    std::vector<Vector3> kept;
    int wanted = count;
    for (size_t index = 0; index < samples.size() && wanted > 0; ++index) {
        // The chance is the number still wanted over the number still left. With 2 wanted of 3,
        // the first is kept at 2/3; if it is dropped, the others have 2/2 and 1/1, so exactly
        // count points come out.
        if (Random::Value() <= static_cast<float>(wanted) / static_cast<float>(samples.size() - index)) {
            kept.push_back(samples[index]);
            --wanted;
        }
    }
    return kept;
}

}
