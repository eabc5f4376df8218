#pragma once

#include <memory_resource>

namespace engine {

/// Where the records of a copy or of a walk in progress live (which copy stands for which original, what was visited):
/// a finished one gives its blocks back for the next, so that copying a small graph again and again, as each new
/// walker's behaviour tree is copied, stops taking memory from the heap. One a thread.
std::pmr::memory_resource& BookkeepingMemory();

}
