#include "support/AllocationCounter.h"

#include <cerrno>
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

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

// These take the place of the C library's, so that `new`, aligned `new` and the libraries written in C are counted
// alike. Each of them can reach the heap on its own path.

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    ++allocations;
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr) {
        return ENOMEM;
    }
    *memory = block;
    return 0;
}
}

#endif

namespace engine {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::int64_t AllocationCounter::Count() const {
    return allocations - _start;
}

}
