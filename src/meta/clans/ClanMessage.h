#pragma once

#include <string>
#include <vector>

namespace game {

/// What a clan chat entry is. `Boost` asks the clan for help.
enum class ClanMessageType { Message = 0, JoinRequest = 1, Join = 2, Leave = 3, Boost = 4, Pass = 5, System = 6 };

/// One entry of the clan chat. Two entries are the same when their Timestamp, Sender and Type are equal.
struct ClanMessage {
    int Timestamp = 0;  ///< Server time in seconds; 0 until the server has stored it.
    ClanMessageType Type = ClanMessageType::Message;
    std::string Sender;             ///< A player id.
    std::string Message;            ///< For a JoinRequest, the applicant's player id.
    bool Removed = false;           ///< Deleted on the server.
    std::string Gift;               ///< The help gift a Boost asks for.
    std::vector<std::string> Help;  ///< The players who answered a Boost.
};

}
