#pragma once

#include "server/ServerContext.h"

namespace server {

/// "leaderboard/..." and "league/bucket": score reports, leaderboard pages ranked by score (places from 0), and
/// the groups of a league. Leaderboards run in weeks that end on Monday at 00:00 UTC; a report keeps its score.
/// A player who asks for the group of a later season has finished the earlier ones: each is closed then with the
/// player's final place in the group's board ("<name>-<season>-<group>") and that board, and answered as a reward
/// of a finished season until the game has mailed it. "admin/score", open to this machine only, puts any player's
/// score on a board, so that a board has rivals.
class LeaderboardHandlers {
public:
    explicit LeaderboardHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    /// Players in one league group.
    static constexpr int GroupSize = 50;
    /// Rewards of finished seasons in one answer, the oldest first; the next request brings the rest.
    static constexpr int MostRewardsAnswered = 20;

private:
    ServerReply Report(ServerRequest& request);
    ServerReply Get(ServerRequest& request);
    ServerReply Bucket(ServerRequest& request);
    ServerReply SetScore(ServerRequest& request);

    /// Closes the player's groups of seasons before this one, stamped after what the game has mailed.
    void FinishEarlierSeasons(const std::string& name, long long season, const std::string& player,
                              long long mailedUntil);
    /// The rewards of finished seasons stamped after that time, in which the player had a place.
    Json RewardsAfter(const std::string& name, const std::string& player, long long mailedUntil) const;

    /// The player's place on the board, or -1 when the player has no score there.
    long long PlaceOf(const std::string& board, const std::string& player) const;
    Json Rows(const std::string& board, long long from, long long count) const;
    long long WeekEnd() const;

    ServerContext _context;
};

}
