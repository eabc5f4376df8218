#pragma once

#include <algorithm>
#include <initializer_list>

namespace game {

/// The mode of a battle. The numbers are saved and sent, so they never change.
enum class BattleType {
    None = 0,
    Main = 1,
    Debug = 2,
    Challenge = 3,
    Zoo = 4,
    GoldRush = 5,
    Chain = 6,
    DailyCompetitions = 7,
    Pvp = 8,
    BattleInMainMenu = 9,  ///< The decorative battle behind the main menu.
    Shopping = 11,
    Tower = 12,
    ClanRaid = 13,
    Teleport = 14,
    ClanWar = 15,
    Archer = 16,
    Survival = 17,
    Metro = 18,
    Turrhold = 19,  ///< Tower defence.
    Frontier = 20,
    VirusLab = 21,
};

constexpr bool IsAnyOf(BattleType type, std::initializer_list<BattleType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}
