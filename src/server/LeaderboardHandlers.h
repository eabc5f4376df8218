#pragma once

#include "server/CascadeSeasonFile.h"
#include "server/ServerContext.h"

#include <optional>
#include <string>

namespace server {

/// "leaderboard/..." and "league/bucket": score reports, leaderboard pages ranked by score (places from 0), and
/// the groups of a league. Leaderboards run in weeks that end on Monday at 00:00 UTC; a report keeps its score.
/// A player who asks for the group of a later season has finished the earlier ones: each is closed then with the
/// player's final place in the group's board ("<name>-<season>-<group>") and that board, and answered as a reward
/// of a finished season until the game has mailed it. "admin/score", open to this machine only, puts any player's
/// score on a board, so that a board has rivals. The cascade event's ask also names the player's group in the
/// cascade season that runs now ("SeasonBasket"), by the season clock of the game's configuration.
class LeaderboardHandlers {
public:
    /// Without the cascade season's clock, a group of the season is never named.
    explicit LeaderboardHandlers(ServerContext context, std::optional<CascadeSeasonFile> cascadeSeason = std::nullopt)
        : _context(context), _cascadeSeason(cascadeSeason) {}
    void Register(Router& router);

    /// Players in one league group.
    static constexpr int GroupSize = 50;
    /// Rewards of finished seasons in one answer, the oldest first; the next request brings the rest.
    static constexpr int MostRewardsAnswered = 20;
    /// The latest season a board counts, as for the clan contest: a season a week for thousands of years.
    static constexpr long long MostSeason = 1000000;

private:
    ServerReply Report(ServerRequest& request);
    ServerReply Get(ServerRequest& request);
    ServerReply Bucket(ServerRequest& request);
    ServerReply SetScore(ServerRequest& request);

    static long long SeasonOf(const Json& body);

    /// Closes the player's groups of seasons before this one, stamped after what the game has mailed.
    void FinishEarlierSeasons(const std::string& name, long long season, const std::string& player,
                              long long mailedUntil);
    /// The rewards of finished seasons stamped after that time, in which the player had a place.
    Json RewardsAfter(const std::string& name, const std::string& player, long long mailedUntil) const;

    /// The player's group in the cascade season that runs now, joined at the first ask; -1 for any other board.
    long long SeasonBasket(const std::string& name, const std::string& player);
    /// The player's group in a season of a board, joined at the first ask: every group holds GroupSize players.
    long long JoinGroup(const std::string& name, long long season, long long league, const std::string& player);

    /// The player's place on the board, or -1 when the player has no score there.
    long long PlaceOf(const std::string& board, const std::string& player) const;
    Json Rows(const std::string& board, long long from, long long count) const;
    long long WeekEnd() const;

    ServerContext _context;
    std::optional<CascadeSeasonFile> _cascadeSeason;
};

}
