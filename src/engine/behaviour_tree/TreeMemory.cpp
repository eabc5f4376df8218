/*
 * Passes node allocations on to the calling thread's own free lists, so a block joins the lists of
 * the thread that gives it back.
 */
#include "engine/behaviour_tree/TreeMemory.h"

#include "engine/object/SizedFreeLists.h"

namespace engine {

namespace {

SizedFreeLists<16, 32>& FreeLists() {
    thread_local constinit SizedFreeLists<16, 32> lists;
    return lists;
}

}

void* TreeMemory::Take(std::size_t size) {
    return FreeLists().Take(size);
}

void TreeMemory::Give(void* block, std::size_t size) {
    FreeLists().Give(block, size);
}

}
