#pragma once

#include "server/ServerContext.h"

namespace server {

/// "leaderboard/..." and "league/bucket": score reports, leaderboard pages ranked by score (places from 0), and
/// the groups of a league. Leaderboards run in weeks that end on Monday at 00:00 UTC; a report keeps its score.
/// "admin/score", open to this machine only, puts any player's score on a board, so that a board has rivals.
class LeaderboardHandlers {
public:
    explicit LeaderboardHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    /// Players in one league group.
    static constexpr int GroupSize = 50;

private:
    ServerReply Report(ServerRequest& request);
    ServerReply Get(ServerRequest& request);
    ServerReply Bucket(ServerRequest& request);
    ServerReply SetScore(ServerRequest& request);

    /// The player's place on the board, or -1 when the player has no score there.
    long long PlaceOf(const std::string& board, const std::string& player) const;
    Json Rows(const std::string& board, long long from, long long count) const;
    long long WeekEnd() const;

    ServerContext _context;
};

}
