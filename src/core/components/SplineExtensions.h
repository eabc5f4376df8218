#pragma once

#include "engine/render/Spline.h"

#include <vector>

/// Sampling along the control points of a sprite shape's spline, from the first to the last.
namespace game::SplineExtensions {

/// Every curve takes the same share of the progress, whatever its length. Zero with fewer than two points.
engine::Vector3 Sample(const engine::Spline& spline, float progress);
/// Evenly spaced in progress; never fewer than one point.
std::vector<engine::Vector3> SampleUniformly(const engine::Spline& spline, int numSamples);
/// Evenly spaced along a polyline of `detail` points. Empty when either count is below 2.
std::vector<engine::Vector3> SampleUniformlyByDistance(const engine::Spline& spline, int numSamples, int detail);
/// At a fraction of the straight distances between the control points, which approximates that of the length.
engine::Vector3 GetPointAtPercentage(const engine::Spline& spline, float percentage);
void CopyFrom(engine::Spline& target, const engine::Spline& source);

}
