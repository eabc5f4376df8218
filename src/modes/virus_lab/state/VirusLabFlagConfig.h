#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>

namespace game {

/// A story flag of the virus lab. The run remembers the flags it has set by their ids.
class VirusLabFlagConfig final : public Asset {
public:
    std::int32_t FlagId = 0;  ///< Unique among the flags and stable across versions: the saved model refers to it.
};

}
