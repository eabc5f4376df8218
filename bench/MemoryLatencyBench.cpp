#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t LineBytes = 64;
constexpr std::size_t SlotsPerLine = LineBytes / sizeof(std::uintptr_t);
constexpr int LoadsPerBatch = 4096;

/// A ring of cache lines visited in a shuffled order, each holding the address of the next: every load waits for the
/// one before it, and no prefetcher can guess the next line.
class LineRing {
public:
    explicit LineRing(std::size_t bytes) : _slots(bytes / sizeof(std::uintptr_t)) {
        const std::size_t lines = bytes / LineBytes;
        std::vector<std::size_t> order(lines);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
        for (std::size_t index = 0; index < lines; ++index) {
            const std::size_t next = order[(index + 1) % lines];
            _slots[order[index] * SlotsPerLine] = reinterpret_cast<std::uintptr_t>(&_slots[next * SlotsPerLine]);
        }
        _at = &_slots[order[0] * SlotsPerLine];
    }

    void Walk(int loads) {
        const std::uintptr_t* at = _at;
        for (int index = 0; index < loads; ++index) {
            at = reinterpret_cast<const std::uintptr_t*>(*at);
        }
        benchmark::DoNotOptimize(at);
        _at = at;
    }

private:
    std::vector<std::uintptr_t> _slots;
    const std::uintptr_t* _at = nullptr;
};

/// The time of one load from a buffer past a core's own caches: 4 MiB is past a core's L2 and within the shared L3,
/// 64 MiB past the L3 too. Taken in the same run as the battle's benchmarks, it shows how much the neighbours were
/// loading the shared cache and memory, which the battle's step and frame depend on and bare Box2D does not.
void MemoryLatency(benchmark::State& state) {
    LineRing ring(static_cast<std::size_t>(state.range()) << 20);
    ring.Walk(static_cast<int>((state.range() << 20) / LineBytes));
    while (state.KeepRunningBatch(LoadsPerBatch)) {
        ring.Walk(LoadsPerBatch);
    }
}

BENCHMARK(MemoryLatency)->Arg(4)->Arg(64)->Unit(benchmark::kNanosecond);

}
}
