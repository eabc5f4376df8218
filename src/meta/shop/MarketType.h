#pragma once

#include <cstdint>

namespace game {

/// A resource market; the window router opens the markets on one.
enum class MarketType : int32_t {
    Gems = 0,
    DailyCompetitions = 1,
    Clan = 2,
    Frontier = 3,
};

}
