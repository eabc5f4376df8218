#pragma once

#include <string>

namespace game {

/// A gift that a member's purchase gave the whole clan.
struct ClanGift {
    int Timestamp = 0;
    int Tier = 0;  ///< Of the purchase, which picks the gift's look.
    std::string Sender;
    std::string Id;
    bool Collected = false;
};

}
