/*
 * Links the lines of one buffer into a single closed cycle and follows the stored addresses. Each
 * walk goes on from where the last one stopped.
 */
#include "LineRing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace engine {

LineRing::LineRing(std::size_t bytes) : _slots(bytes / sizeof(std::uintptr_t)) {
    std::vector<std::size_t> order(Lines());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The fixed seed repeats the same order in each run.
    std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
    for (std::size_t index = 0; index < order.size(); ++index) {
        const std::size_t next = order[(index + 1) % order.size()];
        _slots[order[index] * SlotsPerLine] = reinterpret_cast<std::uintptr_t>(&_slots[next * SlotsPerLine]);
    }
    _at = &_slots[order[0] * SlotsPerLine];
}

void LineRing::Walk(int loads) {
    const std::uintptr_t* at = _at;
    for (int index = 0; index < loads; ++index) {
        at = reinterpret_cast<const std::uintptr_t*>(*at);
    }
    // Keeps the compiler from dropping loads whose result is otherwise unused.
    benchmark::DoNotOptimize(at);
    _at = at;
}

double LineRing::TimeWalk(int loads) {
    const auto start = std::chrono::steady_clock::now();
    Walk(loads);
    const std::chrono::duration<double, std::nano> taken = std::chrono::steady_clock::now() - start;
    return taken.count() / loads;
}

}
