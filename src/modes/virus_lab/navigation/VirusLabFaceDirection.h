#pragma once

#include <cstdint>

namespace game {

/// Which way a walking character turns when it arrives or when a script turns it.
enum class VirusLabFaceDirection : std::int32_t {
    Keep = 0,
    Hero = 1,
    Left = 2,
    Right = 3,
    Tag = 4,  ///< Towards a point that the caller found by tag.
};

}
