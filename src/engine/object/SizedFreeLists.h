#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

/// Freed blocks kept for reuse, in one list for each Granule bytes of size up to ClassCount of them: a block that one
/// object gave back serves the next one of about its size, so that objects made new for each use stop taking memory
/// from the heap once as many exist as are ever alive at once. Larger blocks come from the heap and go back to it. Off
/// under AddressSanitizer, which must see each free. Not for sharing between threads: each keeps its own.
template <std::size_t Granule, std::size_t ClassCount>
class SizedFreeLists {
public:
    void* Take(std::size_t size) {
        if (!IsPooled(size)) {
            return ::operator new(size);
        }
        FreeBlock*& first = _lists[ClassOf(size)];
        if (first == nullptr) {
            return ::operator new(ClassOf(size) * Granule);
        }
        return std::exchange(first, first->Next);
    }

    /// The size is the one that the block was taken with.
    void Give(void* block, std::size_t size) {
        if (!IsPooled(size)) {
            ::operator delete(block);
            return;
        }
        FreeBlock*& first = _lists[ClassOf(size)];
        first = new (block) FreeBlock{first};
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };

    static std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }
    static bool IsPooled(std::size_t size) { return !__has_feature(address_sanitizer) && ClassOf(size) < ClassCount; }

    FreeBlock* _lists[ClassCount] = {};
};

}
