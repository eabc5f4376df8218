/*
 * Produces all random values from two independent counters, draws and seeds. Value and the integer
 * Range step draws, and the other shapes build on them, while NextSeed steps only seeds. The order
 * and number of draws decide what a seeded run yields, so changing either alters everything after
 * it.
 */
#include "engine/math/Random.h"

#include "engine/math/Math.h"

#include <cmath>

namespace engine::Random {

namespace {

constexpr std::uint64_t SeedSeriesOffset = 0x5EED5EED5EED5EED;

State draws;
State seeds{SeedSeriesOffset};

/// A counter passed through a mixing function: any state is a good one, so neighbouring seeds do not correlate.
std::uint32_t Next(State& state) {
    state.Bits += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state.Bits;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}

void SeedRun(std::uint64_t seed) {
    draws = {seed};
    // The offset keeps the two series apart; a seed of 0 restores both starting states.
    seeds = {seed ^ SeedSeriesOffset};
}

void Seed(int seed) {
    draws = {static_cast<std::uint64_t>(seed)};
}

State SaveState() {
    // Leaves out seeds, so NextSeed moves on for good even within an Aside.
    return draws;
}

void RestoreState(State state) {
    draws = state;
}

int NextSeed() {
    return static_cast<int>(Next(seeds) >> 1);
}

float Value() {
    // The upper 24 bits fit a float exactly, and the largest value divides to exactly 1.
    return static_cast<float>(Next(draws) >> 8) / 0xFFFFFF;
}

float Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

int Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // Scales a 32-bit draw to the span; 64 bits hold even the widest one. Range(0, 10) with a draw
    // of 2^31 gives 5, and Range(5, 2) gives 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Next(draws) >> 32);
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

Vector2 InsideUnitCircle() {
    const Vector2 direction = OnUnitCircle();
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5. The
    // direction is drawn in its own statement to fix the order of draws.
    return direction * std::sqrt(Value());
}

Vector2 OnUnitCircle() {
    return Vector2::FromHeading(Range(0.0f, 360.0f));
}

Vector3 InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even z gives an even spread. At
    // z = 0.6 the circle's radius is 0.8.
    const float z = Range(-1.0f, 1.0f);
    return Vector3(OnUnitCircle() * std::sqrt(1.0f - z * z), z);
}

}
