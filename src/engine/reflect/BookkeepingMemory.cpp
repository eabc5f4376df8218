#include "engine/reflect/BookkeepingMemory.h"

namespace engine {

// AddressSanitizer must see each free, so under it the records go to the heap.
std::pmr::memory_resource& BookkeepingMemory() {
    if (__has_feature(address_sanitizer)) {
        return *std::pmr::new_delete_resource();
    }
    thread_local std::pmr::unsynchronized_pool_resource memory;
    return memory;
}

}
