#pragma once

#include "meta/server_client/services/LeaderboardRequests.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A mail reward provider whose mails show a small leaderboard: the rows around the player in a season's result.
/// The mailbox configuration knows it as MailboxConfig::ILeaderboardMailProvider.
class ILeaderboardMailProvider {
public:
    using Rows = std::vector<LeaderboardRequests::LeaderboardEntry>;

    virtual ~ILeaderboardMailProvider() = default;
    /// None when the mail shows no board.
    virtual std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const = 0;
    virtual std::string FormatScore(int score) const { return std::to_string(score); }
};

}
