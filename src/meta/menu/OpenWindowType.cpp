/*
 * Registers the window types by name for reflection.
 */
#include "meta/menu/OpenWindowType.h"

#include "engine/reflect/Describe.h"

namespace game {

// The enum skips 14, 18 and 20, so a name's position here does not give its number.
DESCRIBE_ENUM(OpenWindowType, None, Main, Equipment, Challenge, Evolve, ShopMain, ShopMainGems, ShopMainGold,
              ShopBattlePass, ShopDaily, GoldRush, EnergyShop, Traveling, AfkChest, AlternativeModes, MoneyBox, Friends,
              Gacha, ShopVip, PowerFund, Pets, Chain, Tower, GemsMarket, Zoo, Pvp, Shopping, Mine, OrderBoard,
              Roulette);

}
