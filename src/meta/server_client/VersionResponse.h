#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The body of the version check's reply, and the in-memory form of one response envelope.
struct VersionResponse {
    std::string C;                              ///< Required client version, dotted; empty: none.
    std::string M;                              ///< Maintenance message or a text key of one; empty: no maintenance.
    std::int32_t T = 0;                         ///< Server time, unix seconds.
    std::string S;                              ///< Carried in the body; unread.
    std::optional<std::vector<std::string>> D;  ///< Disabled features.
    std::string K;                              ///< Remote kill token; empty: none.
    std::string KM;                             ///< Message shown with a kill.
    bool KH = false;                            ///< Hard kill: quit without a message.
    std::string SV;                             ///< Token of the current server list.
    std::string SS;                             ///< Shard seasons: "clan,player".
};

}
