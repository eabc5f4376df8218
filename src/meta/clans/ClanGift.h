#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A gift to the clan's members, one for each real-money purchase of a member.
struct ClanGift {
    std::int32_t Timestamp = 0;  ///< Of the purchase.
    std::int32_t Tier = 0;       ///< Selects the gift's rewards.
    std::string Sender;          ///< The buyer.
    std::string Id;
    bool Collected = false;  ///< This player has taken it.
};

/// Loot of a boss level that a member passed, which the client hands round.
struct ClanLoot {
    std::int32_t Timestamp = 0;  ///< Not set by the client.
    std::int32_t Level = 0;      ///< The boss level.
    std::string Sender;          ///< The member who passed it.
    bool Collected = false;
};

}
