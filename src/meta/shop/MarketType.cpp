/*
 * Registers the names of the market types for reflection.
 */
#include "meta/shop/MarketType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(MarketType, Gems, DailyCompetitions, Clan, Frontier);

}
