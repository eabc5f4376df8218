#pragma once

#include "server/SeasonClockFile.h"
#include "server/ServerContext.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace server {

/// "leaderboard/..." and "league/bucket": score reports, leaderboard pages ranked by score (places from 0), and
/// the groups of a league. Leaderboards run in weeks that end on Monday at 00:00 UTC; a report keeps its score.
/// A player who asks for the group of a later season has finished the earlier ones: each is closed then with the
/// player's final place in the group's board ("<name>-<season>-<group>") and that board, and answered as a reward
/// of a finished season until the game has mailed it. "admin/score", open to this machine only, puts any player's
/// score on a board, so that a board has rivals. The cascade event's ask also names the player's group in the
/// cascade season that runs now ("SeasonBasket"), by the season clock of the game's configuration. A board whose
/// season clock the server holds is held to it: an ask for a season that has not begun on the server's clock is
/// refused, so that it cannot close the player's running groups before their time.
class LeaderboardHandlers {
public:
    /// The season clocks of the boards the server counts, by board name.
    using SeasonClocks = std::map<std::string, SeasonClockFile, std::less<>>;

    /// Without the cascade season's clock, a group of the season is never named; a board without a clock takes the
    /// game's season as it comes.
    explicit LeaderboardHandlers(ServerContext context, SeasonClocks clocks = {})
        : _context(context), _clocks(std::move(clocks)) {}
    void Register(Router& router);

    /// The clocks of the game's own configurations: the cascade event's board and the long cascade season's. A file
    /// missing or broken leaves its board without a clock.
    static SeasonClocks ReadSeasonClocks();

    /// Players in one league group.
    static constexpr int GroupSize = 50;
    /// Rewards of finished seasons in one answer, the oldest first; the next request brings the rest.
    static constexpr int MostRewardsAnswered = 20;
    /// The latest season a board counts, as for the clan contest: a season a week for thousands of years.
    static constexpr long long MostSeason = 1000000;
    /// How far ahead of the server's clock a game's trusted clock may run: the game keeps the device's own clock
    /// while it is within an hour of the server's, so a season that begins within the hour has come, and an honest
    /// game that turns the season early gets its answer.
    static constexpr long long ClockGrace = 60 * 60;

private:
    ServerReply Report(ServerRequest& request);
    ServerReply Get(ServerRequest& request);
    ServerReply Bucket(ServerRequest& request);
    ServerReply SetScore(ServerRequest& request);

    static long long SeasonOf(const Json& body);
    /// Refuses a season of a board with a clock that has not begun by the server's clock, give or take ClockGrace.
    void RefuseSeasonAhead(const std::string& name, long long season) const;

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
    SeasonClocks _clocks;
};

}
