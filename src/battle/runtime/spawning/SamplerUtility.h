#pragma once

#include "battle/runtime/spawning/MeshSampler.h"

/// Round layouts of points, and ways to loosen a layout. Draws come from the engine's global source.
namespace game::SamplerUtility {

inline constexpr float GoldenRatio = 1.618034f;
inline constexpr float Pi2 = 6.2831855f;

/// Moves each point by exactly that much, in a random direction.
void JitterPoints(std::vector<Vector2>& points, float amount);

/// These two lay their points out around the origin, whatever the centre.
std::vector<Vector2> CircleSampler(int count, float radius, Vector2 center);
/// The spiral of a sunflower. Without its centre it has one point fewer.
std::vector<Vector2> PhyllotaxisSampler(int count, float radius, Vector2 center, bool includeCenter);

/// Pushes apart the points that are within the radii of each other, and back onto the triangles, if there are any.
void RelaxPoints(std::vector<Vector2>& points, int iterations, float radii, const std::vector<Triangle>& triangles);

}
