#include "meta/campaign/stage_modes/SeedMixer.h"

namespace game {

/// The finaliser of a 64-bit mixing hash, cut to 31 bits.
int SeedMixer::Mix(int seed) {
    std::uint64_t value = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) + 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    value ^= value >> 31;
    return static_cast<int>(value & 0x7FFFFFFEull);
}

}
