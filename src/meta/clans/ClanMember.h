#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A member's standing in a clan.
enum class ClanMemberStatus : std::int32_t { None = 0, RequestJoin = 1, Invite = 2, Member = 3, Admin = 4, Oficer = 5 };

/// One member of a clan, or an applicant, as "clans/members" sends it.
struct ClanMember {
    std::string PlayfabId;
    std::int32_t Points = 0;  ///< The member's own clan points.
    ClanMemberStatus Status = ClanMemberStatus::Member;
    std::vector<std::int32_t> Loots;  ///< The boss loot the client has handed out.
    std::vector<std::int32_t> Gifts;  ///< The purchase gifts the client has handed out.
    std::int32_t Coins = 0;           ///< In the running contest season.
    std::int32_t LastSeasonCoins = 0;
    std::int32_t LastSeasonNumber = 0;
    std::int32_t FeeToday = 0;
    std::int32_t FeeYesterday = 0;
    std::int32_t FeeDay = 0;  ///< The server day of the two fees; 0: unknown.

    /// The member leads the clan.
    bool Admin() const { return Status == ClanMemberStatus::Admin; }
};

}
