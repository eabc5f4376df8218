#include "HordePlan.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace game::HordePlan {

using engine::Vector2;

namespace {

constexpr float LapRadius = 4.0f;
constexpr int StepsPerLap = 300;
constexpr int StepsPerBatch = 2 * StepsPerLap;
constexpr float GoldenAngle = 137.508f;
constexpr float SpiralSpacing = 0.5f;

}

Vector2 HeroPosition(int step) {
    // Step 75 is a quarter lap, 90 degrees, and step 300 is back at the start. One step covers
    // about 0.084 units of the circle.
    return Vector2::FromHeading(360.0f * static_cast<float>(step) / StepsPerLap) * LapRadius;
}

Vector2 StartPosition(int index) {
    const float place = static_cast<float>(index);
    // The square root gives each walker the same area at any distance: index 0 starts about 0.35
    // from the centre, index 499 about 11.2.
    return Vector2::FromHeading(GoldenAngle * place) * (SpiralSpacing * std::sqrt(place + 0.5f));
}

void Measure(benchmark::State& state, const std::function<void()>& step) {
    // Iterations come in batches of 600, two whole laps.
    while (state.KeepRunningBatch(StepsPerBatch)) {
        for (int index = 0; index < StepsPerBatch; ++index) {
            step();
        }
    }
}

}
