#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace game {

/// A base that gives a class a list of its own freed blocks: deleting one keeps its memory for the next one made, so
/// that an object made new for each use stops allocating once as many exist as are ever alive at once. Each is made
/// and freed as usual, so nothing of a former one shows through. A subclass of another size takes the heap. Off under
/// AddressSanitizer, which must see each free.
template <class T>
class PooledMemory {
public:
    static void* operator new(std::size_t size) {
        FreeBlock*& first = FirstFree();
        if (!IsPooled(size) || first == nullptr) {
            return ::operator new(size);
        }
        return std::exchange(first, first->Next);
    }

    static void operator delete(void* memory, std::size_t size) {
        if (!IsPooled(size)) {
            ::operator delete(memory);
            return;
        }
        FreeBlock*& first = FirstFree();
        first = new (memory) FreeBlock{first};
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };

    static bool IsPooled(std::size_t size) { return !__has_feature(address_sanitizer) && size == sizeof(T); }

    /// One list a thread, since any thread may make objects of its own.
    static FreeBlock*& FirstFree() {
        thread_local FreeBlock* first = nullptr;
        return first;
    }
};

}
