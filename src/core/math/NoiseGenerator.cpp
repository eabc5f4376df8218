/*
 * Computes seeded noise by hashing lattice points, with no tables or stored state. GetNoise scales
 * the coordinates, in 3D turns them if asked, and hands them to Sample, which takes one layer or
 * sums octaves reshaped by ShapeLayer. SingleLayer picks the algorithm. Each algorithm visits
 * nearby lattice points through ForEachLatticePoint and turns their Hash into a number with Signed
 * or a vector with Direction. The templates serve two and three dimensions alike, so a change to a
 * shared helper alters both.
 */
#include "core/math/NoiseGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace game {
namespace {

template <size_t N>
using Point = std::array<float, N>;
template <size_t N>
using Cell = std::array<int, N>;

uint32_t Scramble(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    return bits ^ (bits >> 16);
}

template <size_t N>
uint32_t Hash(int seed, const Cell<N>& cell) {
    uint32_t hash = Scramble(static_cast<uint32_t>(seed));
    for (const int coordinate : cell) {
        // Folding in one coordinate at a time makes their order count, so (1, 2) and (2, 1) do not
        // simply share a hash. The added constant keeps zeros from sticking: Scramble(0) is 0, so
        // seed 0 at cell (0, 0) would otherwise stay 0.
        hash = Scramble(hash + 0x9e3779b9u + static_cast<uint32_t>(coordinate));
    }
    return hash;
}

/// Maps a hash evenly onto -1..1.
float Signed(uint32_t hash) {
    // Keeps the upper 24 bits, as many as a float holds exactly. 0 gives -1, and the largest,
    // 16777215, ends just under 1.
    return static_cast<float>(hash >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

/// A direction of length 1, spread evenly over the circle or the sphere.
template <size_t N>
Point<N> Direction(uint32_t hash) {
    const float angle = Signed(hash) * std::numbers::pi_v<float>;
    if constexpr (N == 2) {
        return {std::cos(angle), std::sin(angle)};
    } else {
        // An evenly drawn height gives equal areas of the sphere equal chances. The hash is
        // scrambled again so that height and angle do not come from the same number.
        const float height = Signed(Scramble(hash));
        const float radius = std::sqrt(1.0f - height * height);
        return {radius * std::cos(angle), radius * std::sin(angle), height};
    }
}

template <size_t N>
float Dot(const Point<N>& a, const Point<N>& b) {
    float sum = 0.0f;
    for (size_t axis = 0; axis < N; ++axis) {
        sum += a[axis] * b[axis];
    }
    return sum;
}

template <size_t N>
float Sum(const Point<N>& point) {
    Point<N> ones;
    ones.fill(1.0f);
    return Dot(point, ones);
}

/// Calls visit(cell, offset from the cell to the point) for the lattice points first..last steps from the point's own.
template <size_t N, typename Visit>
void ForEachLatticePoint(const Point<N>& point, int first, int last, Visit visit) {
    // Keeps the cast to int below in range, with room for the step. fmax and fmin also drop a NaN,
    // which ends up as -1e9.
    constexpr float Limit = 1e9f;
    const int side = last - first + 1;
    const int count = N == 2 ? side * side : side * side * side;
    for (int index = 0; index < count; ++index) {
        Cell<N> cell;
        Point<N> offset;
        int digits = index;
        for (size_t axis = 0; axis < N; ++axis) {
            const float coordinate = std::fmin(std::fmax(point[axis], -Limit), Limit);
            const float whole = std::floor(coordinate);
            // The index is read as a number in base side, one digit per axis. With steps 0..1 in
            // 2D, index 2 gives step 0 on the first axis and step 1 on the second.
            const int step = first + digits % side;
            digits /= side;
            cell[axis] = static_cast<int>(whole) + step;
            // A coordinate of 2.3 with step 1 gives cell 3 and offset -0.7.
            offset[axis] = coordinate - whole - static_cast<float>(step);
        }
        visit(cell, offset);
    }
}

/// The product over the axes of kernel(distance along that axis).
template <size_t N, typename Kernel>
float Weight(const Point<N>& offset, Kernel kernel) {
    float weight = 1.0f;
    for (const float distance : offset) {
        weight *= kernel(std::abs(distance));
    }
    return weight;
}

// Fades from 1 at distance 0 to 0 at distance 1 and is level at both ends, so cells join without a
// crease. The weights of two neighbours add up to 1. Meant for distances 0..1 only.
float QuinticKernel(float d) {
    return 1.0f - d * d * d * (d * (d * 6.0f - 15.0f) + 10.0f);
}

// Covers distances 0..2 in two pieces that meet at 0 where d is 1. The outer piece is negative:
// halfway between two points the four weights are -0.0625, 0.5625, 0.5625 and -0.0625, which add
// up to 1.
float CatmullRomKernel(float d) {
    return d < 1.0f ? (1.5f * d - 2.5f) * d * d + 1.0f : ((-0.5f * d + 2.5f) * d - 4.0f) * d + 2.0f;
}

// Blends the hashed values around the point: a reach of 1 visits steps 0..1 on each axis, a reach
// of 2 visits -1..2. The kernel must fall to 0 at distance reach, or the sum would jump where a
// cell border is crossed.
template <size_t N, typename Kernel>
float ValueNoise(int seed, const Point<N>& point, int reach, Kernel kernel) {
    float sum = 0.0f;
    ForEachLatticePoint(point, 1 - reach, reach, [&](const Cell<N>& cell, const Point<N>& offset) {
        sum += Weight(offset, kernel) * Signed(Hash(seed, cell));
    });
    return sum;
}

template <size_t N>
float GradientNoise(int seed, const Point<N>& point) {
    float sum = 0.0f;
    ForEachLatticePoint(point, 0, 1, [&](const Cell<N>& cell, const Point<N>& offset) {
        sum += Weight(offset, QuinticKernel) * Dot(Direction<N>(Hash(seed, cell)), offset);
    });
    // The middle of a cell is sqrt(N) / 2 from each corner, so gradients all aimed at it would sum
    // to that length, 0.707 in 2D. The factor brings this to 1.
    return sum * 2.0f / std::sqrt(static_cast<float>(N));
}

/// Round gradient bumps on a lattice of triangles or tetrahedra. The smooth form has wider, overlapping bumps.
template <size_t N>
float SimplexNoise(int seed, Point<N> point, bool smooth) {
    constexpr float Skew = N == 2 ? 0.3660254f : 1.0f / 3.0f;
    constexpr float Unskew = N == 2 ? 0.21132487f : 1.0f / 6.0f;
    constexpr float WideRadiusSquared = N == 2 ? 2.0f / 3.0f : 0.75f;
    constexpr float NarrowScale = N == 2 ? 99.0f : 107.0f;
    constexpr float WideScale = N == 2 ? 18.2f : 9.0f;
    const float radiusSquared = smooth ? WideRadiusSquared : 0.5f;
    const float skew = Sum(point) * Skew;
    // Skewing along the diagonal turns the triangles or tetrahedra into the integer grid that
    // ForEachLatticePoint walks. Offsets are skewed back before distances are measured. Unskew
    // equals Skew / (1 + N * Skew), so the two constants have to change together.
    for (float& coordinate : point) {
        coordinate += skew;
    }
    float sum = 0.0f;
    ForEachLatticePoint(point, smooth ? -1 : 0, smooth ? 2 : 1, [&](const Cell<N>& cell, Point<N> offset) {
        const float unskew = Sum(offset) * Unskew;
        for (float& coordinate : offset) {
            coordinate -= unskew;
        }
        const float falloff = radiusSquared - Dot(offset, offset);
        // The fourth power would make a negative falloff positive again, so points beyond the
        // radius have to be dropped first.
        if (falloff > 0.0f) {
            sum += falloff * falloff * falloff * falloff * Dot(Direction<N>(Hash(seed, cell)), offset);
        }
    });
    return sum * (smooth ? WideScale : NarrowScale);
}

template <size_t N>
float CellDistance(CellularDistanceFunction function, const Point<N>& offset) {
    const float squared = Dot(offset, offset);
    float manhattan = 0.0f;
    for (const float distance : offset) {
        manhattan += std::abs(distance);
    }
    switch (function) {
    case CellularDistanceFunction::Euclidean:
        return std::sqrt(squared);
    case CellularDistanceFunction::Manhattan:
        return manhattan;
    case CellularDistanceFunction::Hybrid:
        return manhattan + squared;
    default:
        return squared;
    }
}

float CellResult(CellularReturnType type, uint32_t nearestHash, float nearest, float second) {
    switch (type) {
    case CellularReturnType::CellValue:
        // The hash has already decided where the cell's point lies, so it is scrambled anew to
        // keep the value from following that position.
        return Signed(Scramble(~nearestHash));
    case CellularReturnType::Distance2:
        return second - 1.0f;
    case CellularReturnType::Distance2Add:
        return (second + nearest) * 0.5f - 1.0f;
    case CellularReturnType::Distance2Sub:
        return second - nearest - 1.0f;
    case CellularReturnType::Distance2Mul:
        return second * nearest * 0.5f - 1.0f;
    case CellularReturnType::Distance2Div:
        // nearest is at most second, so the result lies in -1..0. When both are 0 the answer is 0
        // instead of a division by zero.
        return second > 0.0f ? nearest / second - 1.0f : 0.0f;
    default:
        return nearest - 1.0f;
    }
}

template <size_t N>
float CellularNoise(const NoiseGenerator& settings, int seed, Point<N> point) {
    // Each cell's point sits at the middle of the cell, moved by 0.4 times the jitter. At a jitter
    // of 1 it stays within 0.1..0.9 on each axis.
    const float jitter = 0.4f * settings.CellularJitter;
    float nearest = std::numeric_limits<float>::max();
    float second = nearest;
    uint32_t nearestHash = 0;
    ForEachLatticePoint(point, -1, 1, [&](const Cell<N>& cell, Point<N> offset) {
        const uint32_t hash = Hash(seed, cell);
        const Point<N> shift = Direction<N>(hash);
        for (size_t axis = 0; axis < N; ++axis) {
            offset[axis] -= 0.5f + shift[axis] * jitter;
        }
        const float distance = CellDistance(settings.CellularDistanceFunction, offset);
        // Has to run before nearest changes, so that a beaten nearest becomes second. With 0.3 and
        // 0.8 held, a distance of 0.2 makes second 0.3 and then nearest 0.2; a distance of 0.5
        // only makes second 0.5.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            nearestHash = hash;
        }
    });
    return CellResult(settings.CellularReturnType, nearestHash, nearest, second);
}

template <size_t N>
float SingleLayer(const NoiseGenerator& settings, int seed, const Point<N>& point) {
    switch (settings.NoiseType) {
    case NoiseType::OpenSimplex2S:
        return SimplexNoise(seed, point, true);
    case NoiseType::Cellular:
        return CellularNoise(settings, seed, point);
    case NoiseType::Perlin:
        return GradientNoise(seed, point);
    case NoiseType::ValueCubic:
        // The spline overshoots its knots by up to a quarter on each axis.
        return ValueNoise(seed, point, 2, CatmullRomKernel) / std::pow(1.25f, static_cast<float>(N));
    case NoiseType::Value:
        return ValueNoise(seed, point, 1, QuinticKernel);
    default:
        return SimplexNoise(seed, point, false);
    }
}

/// Reshapes one layer's value for the fractal kind, staying within -1..1.
float ShapeLayer(const NoiseGenerator& settings, float value) {
    if (settings.FractalType == FractalType::Ridged) {
        // Zero crossings become crests: 0 gives 1, while -1 and 1 both give -1.
        return 1.0f - 2.0f * std::abs(value);
    }
    if (settings.FractalType == FractalType::PingPong) {
        // Folds the value into a triangle wave. With strength 2, a value of -1 gives -1, -0.5
        // gives 1 and 0 gives -1 again, so more strength means more bands. abs keeps the phase
        // from going negative.
        const float phase = std::fmod(std::abs((value + 1.0f) * settings.PingPongStrength), 2.0f);
        return 1.0f - 2.0f * std::abs(phase - 1.0f);
    }
    return value;
}

template <size_t N>
float Sample(const NoiseGenerator& settings, Point<N> point) {
    const FractalType fractal = settings.FractalType;
    if (fractal != FractalType::FBm && fractal != FractalType::Ridged && fractal != FractalType::PingPong) {
        return SingleLayer(settings, settings.Seed, point);
    }
    float sum = 0.0f;
    float largestSum = 0.0f;
    float amplitude = 1.0f;
    float weight = 1.0f;
    for (int octave = 0; octave < settings.Octaves; ++octave) {
        // Each octave has a seed of its own, so the layers are not one pattern repeated at several
        // scales.
        const float layer = ShapeLayer(settings, SingleLayer(settings, settings.Seed + octave, point));
        sum += layer * amplitude * weight;
        // The weight is left out of the divisor, so muting lowers the result instead of being
        // divided away. Three octaves at a gain of 0.5 divide by 1.75.
        largestSum += std::abs(amplitude);
        // A layer of 0 at strength 0.5 multiplies the weight by 0.75; a layer of -1 at strength 1
        // silences the octaves after it.
        weight *= std::lerp(1.0f, std::clamp((layer + 1.0f) * 0.5f, 0.0f, 1.0f), settings.WeightedStrength);
        amplitude *= settings.Gain;
        for (float& coordinate : point) {
            coordinate *= settings.Lacunarity;
        }
    }
    return largestSum > 0.0f ? sum / largestSum : 0.0f;
}

/// Turns space so that the axis `across` runs along the lattice's main diagonal.
Point<3> AlignWithDiagonal(float first, float second, float across) {
    constexpr float InverseSqrt3 = std::numbers::inv_sqrt3_v<float>;
    // A pure rotation, so distances and frequency are kept: (0, 0, 1) becomes about (0.577, 0.577,
    // 0.577).
    const float inPlane = first + second;
    const float shift = across * InverseSqrt3 - inPlane * 0.21132487f;
    return {first + shift, second + shift, (across - inPlane) * InverseSqrt3};
}

}

float NoiseGenerator::GetNoise(float x, float y) const {
    return Sample<2>(*this, {x * Frequency, y * Frequency});
}

float NoiseGenerator::GetNoise(float x, float y, float z) const {
    const Point<3> point{x * Frequency, y * Frequency, z * Frequency};
    switch (RotationType3D) {
    case game::RotationType3D::ImproveXYPlanes:
        return Sample(*this, AlignWithDiagonal(point[0], point[1], point[2]));
    case game::RotationType3D::ImproveXZPlanes:
        // Y is the axis across the XZ plane, so it goes last.
        return Sample(*this, AlignWithDiagonal(point[0], point[2], point[1]));
    default:
        return Sample(*this, point);
    }
}

}
