#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A ring of cache lines visited in a shuffled order, each holding the address of the next: every load waits for the
/// one before it, and no prefetcher can guess the next line. Walked over more memory than a core's own caches hold, it
/// times the loads from the shared cache or from memory, which other work on the machine slows down.
class LineRing {
public:
    static constexpr std::size_t LineBytes = 64;

    explicit LineRing(std::size_t bytes);

    std::size_t Lines() const { return _slots.size() / SlotsPerLine; }
    void Walk(int loads);
    /// Walks that many loads, and returns the mean time of one in nanoseconds.
    double TimeWalk(int loads);

private:
    static constexpr std::size_t SlotsPerLine = LineBytes / sizeof(std::uintptr_t);

    std::vector<std::uintptr_t> _slots;
    const std::uintptr_t* _at = nullptr;
};

}
