/*
 * Registers the battle modes by name; the enum skips 10, so from Shopping on a name's position is
 * not its number.
 */
#include "battle/runtime/arena/BattleType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(BattleType, None, Main, Debug, Challenge, Zoo, GoldRush, Chain, DailyCompetitions, Pvp, BattleInMainMenu,
              Shopping, Tower, ClanRaid, Teleport, ClanWar, Archer, Survival, Metro, Turrhold, Frontier, VirusLab);

}
