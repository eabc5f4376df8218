#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A clan as the server sends it and the saved profile keeps it. The record without an id stands for no clan.
struct ClanInfo {
    std::string Id;  ///< Empty: no clan.
    std::string Name;
    std::string Description;
    std::int32_t Icon = -1;  ///< Into the configured emblems; -1: none.
    std::int32_t Level = 1;  ///< Worked out by the server from the points.
    std::int32_t Points = 0;
    std::int32_t Members = 0;
    bool Open = false;          ///< Players join without approval.
    std::int32_t MinLevel = 0;  ///< The campaign level an open clan asks of a newcomer.
    std::int32_t Score = 0;     ///< The clan-war rating.
    std::int32_t Recruit = 0;   ///< From when the leader may post the next recruiting call.
    std::int32_t ActivityScore = 0;

    /// A copy to edit, field by field.
    ClanInfo Copy() const { return *this; }
};

}
