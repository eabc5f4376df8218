#include "support/AllocationCounter.h"

#include <cstdlib>

namespace {

thread_local std::int64_t allocations = 0;

}

#if __has_feature(address_sanitizer)

/// The sanitizer keeps its own allocation functions, and calls this from them.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

extern "C" void* __libc_malloc(std::size_t size);

/// Takes the place of the C library's, so that `new` and the libraries written in C are counted alike.
extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

#endif

namespace engine {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::int64_t AllocationCounter::Count() const {
    return allocations - _start;
}

}
