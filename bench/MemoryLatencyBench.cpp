#include "LineRing.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr int LoadsPerBatch = 4096;

/// The time of one load from a buffer past a core's own caches: 4 MiB is past a core's L2 and within the shared L3,
/// 64 MiB past the L3 too. Taken in the same run as the battle's benchmarks, it shows how much the neighbours were
/// loading the shared cache and memory, which the battle's step and frame depend on and bare Box2D does not.
void MemoryLatency(benchmark::State& state) {
    LineRing ring(static_cast<std::size_t>(state.range()) << 20);
    ring.Walk(static_cast<int>(ring.Lines()));
    while (state.KeepRunningBatch(LoadsPerBatch)) {
        ring.Walk(LoadsPerBatch);
    }
}

BENCHMARK(MemoryLatency)->Arg(4)->Arg(64)->Unit(benchmark::kNanosecond);

}
}
