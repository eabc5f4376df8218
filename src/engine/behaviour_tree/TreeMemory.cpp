#include "engine/behaviour_tree/TreeMemory.h"

#include <new>
#include <utility>

namespace engine {

namespace {

struct FreeBlock {
    FreeBlock* Next;
};

constexpr std::size_t Granule = 16;
constexpr std::size_t ClassCount = 32;

std::size_t ClassOf(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

bool IsPooled(std::size_t size) {
    return !__has_feature(address_sanitizer) && ClassOf(size) < ClassCount;
}

FreeBlock*& FirstFree(std::size_t size) {
    thread_local FreeBlock* lists[ClassCount] = {};
    return lists[ClassOf(size)];
}

}

void* TreeMemory::Take(std::size_t size) {
    if (!IsPooled(size)) {
        return ::operator new(size);
    }
    FreeBlock*& first = FirstFree(size);
    if (first == nullptr) {
        return ::operator new(ClassOf(size) * Granule);
    }
    return std::exchange(first, first->Next);
}

void TreeMemory::Give(void* block, std::size_t size) {
    if (!IsPooled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& first = FirstFree(size);
    first = new (block) FreeBlock{first};
}

}
