// Box2D's scratch stack holds 100 KB; a crowd of a few hundred overflows it, and every step then goes to the heap
// several times. The library reaches its two memory functions through the dynamic linker, so the definitions here take
// the place of its own and keep what it frees for its next request. Physics runs on one thread.

#include <box2d/b2_settings.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <new>

namespace {

/// Stands before the memory that is given out.
struct alignas(std::max_align_t) Block {
    Block* NextSpare;
    int SizeClass;  ///< It has room for 2 to this power bytes.
};

std::array<Block*, 32> spareBlocks;

}

void* b2Alloc_Default(int32 size) {
    const int sizeClass = std::bit_width(static_cast<uint32>(std::max(size, 1) - 1));
    Block* block = spareBlocks[sizeClass];
    if (block) {
        spareBlocks[sizeClass] = block->NextSpare;
    } else {
        block = new (::operator new(sizeof(Block) + (size_t{1} << sizeClass))) Block{nullptr, sizeClass};
    }
    return block + 1;
}

void b2Free_Default(void* memory) {
    if (memory) {
        Block* block = static_cast<Block*>(memory) - 1;
        block->NextSpare = spareBlocks[block->SizeClass];
        spareBlocks[block->SizeClass] = block;
    }
}
