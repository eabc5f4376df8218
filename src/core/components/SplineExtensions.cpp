/*
 * Walks a spline by progress or by length. Sample turns progress into a curve and a place on it,
 * and SampleUniformly repeats it in equal steps. SampleUniformlyByDistance measures a polyline of
 * such samples and marks off equal distances, while GetPointAtPercentage measures only the chords
 * between control points.
 */
#include "core/components/SplineExtensions.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace game::SplineExtensions {

using namespace engine;

namespace {

float ChordLength(const Spline& spline, int from) {
    return Vector3::Distance(spline.Points[from].Position, spline.Points[from + 1].Position);
}

float PathLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (size_t index = 1; index < points.size(); ++index) {
        length += Vector3::Distance(points[index - 1], points[index]);
    }
    return length;
}

}

Vector3 Sample(const Spline& spline, float progress) {
    const int last = spline.PointCount() - 1;
    if (last < 1) {
        return Vector3::Zero;
    }
    // With 4 points, progress 0.5 gives position 1.5: index 2 and fraction 0.5, halfway from point
    // 1 to point 2.
    const float position = static_cast<float>(last) * progress;
    const int index = std::clamp(Math::CeilToInt(position), 0, last);
    const float fraction = std::fmod(position, 1.0f);
    // A whole position ends the curve before it: position 1 has index 1 and fraction 0, which must
    // become 1 to give point 1 and not point 0. Progress beyond 1 stays at the last point.
    const bool atCurveEnd = (fraction == 0.0f && position >= 1.0f) || (index == last && progress >= 1.0f);
    return spline.Between(std::max(index - 1, 0), index, atCurveEnd ? 1.0f : fraction);
}

std::vector<Vector3> SampleUniformly(const Spline& spline, int numSamples) {
    if (numSamples <= 1) {
        return {Sample(spline, 0.0f)};
    }
    const float step = 1.0f / static_cast<float>(numSamples - 1);
    std::vector<Vector3> samples;
    for (int index = 0; index < numSamples; ++index) {
        samples.push_back(Sample(spline, step * static_cast<float>(index)));
    }
    return samples;
}

std::vector<Vector3> SampleUniformlyByDistance(const Spline& spline, int numSamples, int detail) {
    if (numSamples < 2 || detail < 2) {
        return {};
    }
    const std::vector<Vector3> path = SampleUniformly(spline, detail);
    const float spacing = PathLength(path) / static_cast<float>(numSamples - 1);
    std::vector<Vector3> samples;
    float walked = 0.0f;
    float target = 0.0f;
    for (size_t index = 1; index < path.size(); ++index) {
        const float length = Vector3::Distance(path[index - 1], path[index]);
        // The strict comparison passes over steps of no length, so the division is never by zero.
        // One long step can hold several samples.
        while (walked <= target && walked + length > target) {
            samples.push_back(Vector3::Lerp(path[index - 1], path[index], (target - walked) / length));
            target += spacing;
        }
        walked += length;
    }
    // The last target is the full length, which the strict comparison leaves out unless rounding
    // put it lower. For 3 samples over a length of 10, the loop finds 0 and 5, and the end is
    // added here.
    if (std::ssize(samples) < numSamples) {
        samples.push_back(path.back());
    }
    return samples;
}

Vector3 GetPointAtPercentage(const Spline& spline, float percentage) {
    if (spline.Points.empty()) {
        return Vector3::Zero;
    }
    const int chords = spline.PointCount() - 1;
    float total = 0.0f;
    for (int index = 0; index < chords; ++index) {
        total += ChordLength(spline, index);
    }
    const float target = Math::Clamp01(percentage) * total;
    float walked = 0.0f;
    for (int index = 0; index < chords; ++index) {
        const float length = ChordLength(spline, index);
        if (walked + length >= target) {
            // With chords of 1 and 3, a percentage of 0.5 gives target 2, which is (2 - 1) / 3
            // into the second. The length is zero here when the first points coincide and the
            // target is 0.
            return spline.Between(index, index + 1, length > 0.0f ? (target - walked) / length : 0.0f);
        }
        walked += length;
    }
    // A single point has no chords and ends up here.
    return spline.Points.back().Position;
}

void CopyFrom(Spline& target, const Spline& source) {
    target = source;
}

}
