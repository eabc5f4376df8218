/*
 * Names the kinds of board object, each with a fixed number.
 */
#pragma once

#include <cstdint>

namespace game {

enum class IdleMinerObjectType : std::int32_t { Obstacle = 0, Ore = 1, Chest = 2 };

}
