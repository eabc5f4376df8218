#pragma once

#include "meta/server_client/ServerComponent.h"

#include "meta/server_client/LeaderboardMessages.h"

#include <optional>
#include <vector>

namespace game {

/// Collects the scores that features report (league scores, purchase revenue) and sends them in batches, one
/// request at a time. A newer score of the same leaderboard replaces a queued one; a failed batch is dropped.
class StatisticsRequests final : public ServerComponent {
public:
    /// The scores waiting to be sent; none once a batch has taken them.
    std::optional<std::vector<LeaderboardScore>> WaitUpdates;
    /// A report is in flight.
    bool InProgress = false;

    /// Queues the scores and sends them a frame later, unless a report is in flight.
    void UpdateStatistics(const std::vector<LeaderboardScore>& scores);
    /// Sends what is queued, unless a report is in flight.
    void Send();

private:
    void Queue(const std::vector<LeaderboardScore>& scores);
    void OnReported();
};

}
