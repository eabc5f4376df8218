#include "Horde.h"
#include "HordePlan.h"
#include "LineRing.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

#include <benchmark/benchmark.h>

namespace game {

using namespace engine;

namespace {

/// A walk over a ring of lines in each frame, off the clock. Like the battle's own data, the ring is pushed out of the
/// core's L2 by the rest of each frame and is back in the shared cache by the next, unless other work on the machine
/// pushes it out of there too, so the mean time of its loads says how long the battle's misses waited during this very
/// repetition: about the shared cache's latency on a quiet machine, that of memory on a busy one. That holds for a
/// crowd of 500. A crowd of 2,000 pushes the ring out of the shared cache by itself, so there the probe reads memory's
/// latency in every repetition, quiet or not, and only `MemoryLatency` of the same run tells how busy the machine was.
class SharedCacheProbe {
public:
    SharedCacheProbe() { _ring.Walk(Loads()); }

    void Take() {
        _nanoseconds += _ring.TimeWalk(Loads());
        ++_takes;
    }

    double MeanNanoseconds() const { return _takes > 0 ? _nanoseconds / _takes : 0.0; }

private:
    static constexpr std::size_t RingBytes = 64 << 10;

    int Loads() const { return static_cast<int>(_ring.Lines()); }

    LineRing _ring{RingBytes};
    double _nanoseconds = 0.0;
    int _takes = 0;
};

void Report(Horde& horde, const SharedCacheProbe& probe, benchmark::State& state) {
    horde.Check();
    state.counters["spread"] = Horde::Spread();
    state.counters["hits"] = benchmark::Counter(horde.Hits(), benchmark::Counter::kAvgIterations);
    state.counters["shared_cache_ns"] = probe.MeanNanoseconds();
}

/// Battle::Update alone. The rest of each frame runs too, off the clock.
void StepOfHorde(benchmark::State& state) {
    Horde horde(static_cast<int>(state.range()));
    SharedCacheProbe probe;
    // The probe comes after the step, so that the rest of the frame stands between it and the next step.
    const Horde::Step timedStep = [&] {
        state.ResumeTiming();
        Horde::UpdateBattle();
        state.PauseTiming();
        probe.Take();
    };
    HordePlan::Measure(state, [&] {
        state.PauseTiming();
        horde.RunFrame(timedStep);
        state.ResumeTiming();
    });
    Report(horde, probe, state);
}

/// All of a frame but Battle::Update and the graphics driver.
void FrameOfHorde(benchmark::State& state) {
    Horde horde(static_cast<int>(state.range()));
    SharedCacheProbe probe;
    // The probe comes before the step, so that the step stands between it and the timed rest of the frame.
    const Horde::Step untimedStep = [&] {
        state.PauseTiming();
        probe.Take();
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
    Report(horde, probe, state);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["triangles"] = static_cast<double>(mostTriangles);
}

BENCHMARK(StepOfHorde)->Name("Horde")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfHorde)->Name("Frame")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
}
