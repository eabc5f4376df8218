#pragma once

#include "battle/runtime/spawning/MeshSampler.h"

/// Lays points out on a grid, and thins sets of points out. A filter that is asked for more points than there are
/// gives them all, in their order.
namespace game::GridSampler {

/// Row by row from the bottom. In a hexagonal grid every second row is shifted and has one point more.
std::vector<Vector2> SampleGrid(Vector2 center, float gridSize, float width, float height, bool hexagonal);
bool CheckBounds(Vector2 point, Vector2 center, float width, float height);

std::vector<Vector3> FilterByMesh(const std::vector<Vector2>& samples, const std::vector<Triangle>& mesh);
/// Those inside come first, and then those nearest to the centre.
std::vector<Vector2> FilterByBoundsAndDistance(std::vector<Vector2> samples, Vector2 center, float width, float height,
                                               int count);
/// Those inside come first, and then those nearest to an edge.
std::vector<Vector2> FilterByMeshAndDistance(std::vector<Vector2> samples, const std::vector<Triangle>& mesh,
                                             int count);
/// Keeps their order.
std::vector<Vector3> FilterByCountRandom(std::vector<Vector3> samples, int count);

}
