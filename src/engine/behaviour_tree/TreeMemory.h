#pragma once

#include <cstddef>

namespace engine {

/// The memory of the nodes of running trees and of their owners, which come and go with the walkers that run them: a
/// block that one gave back serves the next one of about its size, so that a battle in which walkers with trees keep
/// spawning stops taking memory from the heap. One set of lists a thread. Off under AddressSanitizer, which must see
/// each free.
class TreeMemory {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size);
};

}
