#pragma once

#include "engine/math/Vector2.h"

#include <functional>

namespace benchmark {
class State;
}

/// What the real horde and its stand-in of bare circles have in common, so that their times can be compared.
namespace game::HordePlan {

/// Before the clock starts: time for the crowd to close in, and for the pools to fill.
constexpr int SettlingSteps = 600;

/// Where the hero is after that many steps.
engine::Vector2 HeroPosition(int step);
/// On an even spiral, a little apart from its neighbours.
engine::Vector2 StartPosition(int index);
/// Runs the step once for each iteration, in whole laps of the hero.
void Measure(benchmark::State& state, const std::function<void()>& step);

}
