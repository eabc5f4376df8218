#pragma once

namespace game {

/// The windows that links, quests, mails and offers open by type. The numbers are authored in content and sent by the
/// server, so they never change.
enum class OpenWindowType {
    None = -1,
    Main = 0,
    Equipment = 1,
    Challenge = 2,
    Evolve = 3,
    ShopMain = 4,
    ShopMainGems = 5,
    ShopMainGold = 6,
    ShopBattlePass = 7,
    ShopDaily = 8,
    GoldRush = 9,
    EnergyShop = 10,
    Traveling = 11,
    AfkChest = 12,
    AlternativeModes = 13,
    MoneyBox = 15,
    Friends = 16,
    Gacha = 17,
    ShopVip = 19,
    PowerFund = 21,
    Pets = 22,
    Chain = 23,
    Tower = 24,
    GemsMarket = 25,
    Zoo = 26,
    Pvp = 27,
    Shopping = 28,
    Mine = 29,
    OrderBoard = 30,
    Roulette = 31,
};

}
