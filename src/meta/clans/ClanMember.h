#pragma once

#include <string>
#include <vector>

namespace game {

/// Where a player stands with a clan. `Oficer` is spelt as the server spells it.
enum class ClanMemberStatus { None = 0, RequestJoin = 1, Invite = 2, Member = 3, Admin = 4, Oficer = 5 };

/// One player of a clan's member or application list, as the server keeps it.
struct ClanMember {
    std::string PlayfabId;
    int Points = 0;
    ClanMemberStatus Status = ClanMemberStatus::None;  ///< `Admin` is the leader.
    std::vector<int> Loots;
    std::vector<int> Gifts;
    int Coins = 0;
    int LastSeasonCoins = 0;
    int LastSeasonNumber = 0;
    int FeeToday = 0;
    int FeeYesterday = 0;
    int FeeDay = 0;
};

}
