#pragma once

#include <cstdint>

namespace engine {

/// Counts this thread's heap allocations from its construction on, for tests of hot paths.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t Count() const;

private:
    std::int64_t _start;
};

}
