#include "Horde.h"
#include "HordePlan.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

#include <benchmark/benchmark.h>

namespace game {

using namespace engine;

namespace {

void Report(Horde& horde, benchmark::State& state) {
    horde.Check();
    state.counters["spread"] = Horde::Spread();
    state.counters["hits"] = benchmark::Counter(horde.Hits(), benchmark::Counter::kAvgIterations);
}

/// Battle::Update alone. The rest of each frame runs too, off the clock.
void StepOfHorde(benchmark::State& state) {
    Horde horde(static_cast<int>(state.range()));
    const Horde::Step timedStep = [&] {
        state.ResumeTiming();
        Horde::UpdateBattle();
        state.PauseTiming();
    };
    HordePlan::Measure(state, [&] {
        state.PauseTiming();
        horde.RunFrame(timedStep);
        state.ResumeTiming();
    });
    Report(horde, state);
}

/// All of a frame but Battle::Update and the graphics driver.
void FrameOfHorde(benchmark::State& state) {
    Horde horde(static_cast<int>(state.range()));
    const Horde::Step untimedStep = [&] {
        state.PauseTiming();
        Horde::UpdateBattle();
        state.ResumeTiming();
    };
    int mostDrawCalls = 0;
    size_t mostTriangles = 0;
    const Callback draw = [&] {
        const DrawList& frame = Graphics::BuildFrame();
        mostDrawCalls = std::max(mostDrawCalls, frame.DrawCalls());
        mostTriangles = std::max(mostTriangles, frame.Indices.size() / 3);
    };
    // The first drawing fills the atlas.
    horde.RunFrame(Horde::UpdateBattle, draw);
    HordePlan::Measure(state, [&] { horde.RunFrame(untimedStep, draw); });
    Report(horde, state);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["triangles"] = static_cast<double>(mostTriangles);
}

BENCHMARK(StepOfHorde)->Name("Horde")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfHorde)->Name("Frame")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
}
