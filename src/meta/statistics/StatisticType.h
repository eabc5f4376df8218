#pragma once

#include <cstdint>

namespace game {

/// The player's lifetime statistics; a type's value is also its column in the statistics tables.
enum class StatisticType : std::int32_t {
    None = -1,
    Level = 0,
    Power = 1,
    Zombie = 2,
    Tasks = 3,
    Mining = 4,
    EvilLand = 5
};

}
