/*
 * Stores board scores and serves standings, and sorts players into league groups by season. Report
 * and SetScore write one row per board and player; Get reads places that are worked out from the
 * row order at each request and not stored. Bucket puts the player in a group, freezes the results
 * of the player's earlier groups into league_rewards, and answers with the rewards the game has
 * not mailed yet. The season clocks, where present, keep a client from naming a season that has
 * not begun.
 */
#include "server/LeaderboardHandlers.h"

#include "server/HandlerBinding.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace server {

namespace {

// Caps each single read of rows, whatever count the client asks for.
constexpr long long MostRows = 200;
constexpr long long Day = 24 * 60 * 60;
constexpr long long Week = 7 * Day;
/// 1970-01-01 was a Thursday: weeks counted from the epoch start on Thursdays, and Monday is 4 days later.
constexpr long long FirstMonday = 4 * Day;
// Counted in bytes. SetScore holds player ids to the same limit.
constexpr std::size_t LongestBoardName = 64;
/// The cascade event's board, whose ask names the group of the long cascade season as well.
constexpr const char* CascadeBoard = "Cascade";
constexpr const char* CascadeSeasonBoard = "CascadeSeason";

// Checks the length alone: a board needs no setting up and exists once a score is stored under its
// name.
std::string BoardName(const Json& body, std::string_view key) {
    std::string name = Field::Text(body, key);
    if (name.empty() || name.size() > LongestBoardName) {
        throw BadRequest(std::string(key) + " must name a leaderboard");
    }
    return name;
}

}

LeaderboardHandlers::SeasonClocks LeaderboardHandlers::ReadSeasonClocks() {
    SeasonClocks clocks;
    const std::pair<const char*, const char*> files[] = {{CascadeBoard, SeasonClockFile::CascadeEventFile},
                                                         {CascadeSeasonBoard, SeasonClockFile::CascadeSeasonFile}};
    for (const auto& [board, file] : files) {
        // A clock that cannot be read is left out of the map. RefuseSeasonAhead then sets no limit
        // for that board, and SeasonBasket answers -1 when the season's clock is the one absent.
        if (std::optional<SeasonClockFile> clock = SeasonClockFile::Read(SeasonClockFile::Locate(file))) {
            clocks.emplace(board, *clock);
        }
    }
    return clocks;
}

void LeaderboardHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "leaderboard/report", Access::Player, Bind(this, &LeaderboardHandlers::Report));
    router.Add("POST", "leaderboard/get", Access::Player, Bind(this, &LeaderboardHandlers::Get));
    router.Add("POST", "league/bucket", Access::Player, Bind(this, &LeaderboardHandlers::Bucket));
    // This route takes the player from the body and not from a signed-in request, hence the
    // different access.
    router.Add("POST", "admin/score", Access::Loopback, Bind(this, &LeaderboardHandlers::SetScore));
}

// The latest report replaces the stored score even when it is lower, and renews its time. Among
// equal scores the earlier time ranks first, so the time matters for the place. A body without
// "Scores" changes nothing.
ServerReply LeaderboardHandlers::Report(ServerRequest& request) {
    const Json& body = request.JsonBody();
    for (const Json& score : body.value("Scores", Json::array())) {
        if (!score.is_object()) {
            throw BadRequest("Scores must be a list of objects");
        }
        _context.Data
            .Prepare("INSERT INTO scores (board, player, score, updated) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, updated = excluded.updated")
            .Bind(1, BoardName(score, "Id"))
            .Bind(2, request.PlayerId)
            .Bind(3, Field::Integer(score, "Score"))
            .Bind(4, _context.Clock.Now())
            .Run();
    }
    return ServerReply::FromJson(Json::object());
}

ServerReply LeaderboardHandlers::SetScore(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string player = Field::Text(body, "PlayerId");
    if (player.empty() || player.size() > LongestBoardName) {
        throw BadRequest("PlayerId must name a player");
    }
    _context.Data
        .Prepare("INSERT INTO scores (board, player, score, updated) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, updated = excluded.updated")
        .Bind(1, BoardName(body, "Board"))
        .Bind(2, player)
        .Bind(3, Field::Integer(body, "Score"))
        .Bind(4, _context.Clock.Now())
        .Run();
    return ServerReply::FromJson(Json::object());
}

// A negative Count asks for the player's own row, with its neighbours if CountAroundPlayer is
// positive. Otherwise Count rows are read starting at From, and the rows around the player are
// added to them. A player without a score has place -1 and gets no rows of their own.
ServerReply LeaderboardHandlers::Get(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string board = BoardName(body, "Id");
    long long count = Field::Integer(body, "Count");
    long long around = Field::Integer(body, "CountAroundPlayer", -1);
    long long own = PlaceOf(board, request.PlayerId);
    Json records = Json::array();
    if (count < 0) {
        // The player's own row, or with rows around it asked for (a season's final board), those rows as well.
        if (own >= 0) {
            // Places start at 0. For a player at place 1 with 3 rows around, first is 0 and rows
            // is 1 - 0 + 3 + 1 = 5, which gives places 0 to 4: fewer rows above, but still 3
            // below.
            long long first = around > 0 ? std::max(0LL, own - around) : own;
            long long rows = around > 0 ? std::min(own - first + around + 1, MostRows) : 1;
            records = Rows(board, first, rows);
        }
    } else {
        long long from = std::max(0LL, Field::Integer(body, "From"));
        records = Rows(board, from, std::min(count, MostRows));
        if (around >= 0 && own >= 0) {
            long long first = std::max(0LL, own - around);
            for (Json& row : Rows(board, first, std::min(2 * around + 1, MostRows))) {
                // The two ranges may overlap, and a place identifies a row within a board. With
                // places 0 to 9 read and the player at 8 with 2 around, the second range is 6 to
                // 10 and just place 10 is added.
                bool known =
                    std::ranges::any_of(records, [&row](const Json& kept) { return kept["Place"] == row["Place"]; });
                if (!known) {
                    records.push_back(row);
                }
            }
        }
    }
    return ServerReply::FromJson({{"EndTimestamp", WeekEnd()}, {"Records", records}});
}

// The order of the steps matters. A season that has not begun is refused before anything is
// written, and the earlier seasons are finished before the rewards are read, so that groups
// finished by this request are already in its answer.
ServerReply LeaderboardHandlers::Bucket(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string name = BoardName(body, "Name");
    const long long season = SeasonOf(body);
    const long long league =
        Field::Bounded(body, "League", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    const long long mailedUntil = Field::Integer(body, "Timestamp");
    // Kept below the largest 32-bit value so that the stamp one second after it still fits in 32
    // bits.
    if (mailedUntil < 0 || mailedUntil >= std::numeric_limits<int32_t>::max()) {
        throw BadRequest("Timestamp must be a time in seconds");
    }
    RefuseSeasonAhead(name, season);
    const long long bucket = JoinGroup(name, season, league, request.PlayerId);
    FinishEarlierSeasons(name, season, request.PlayerId, mailedUntil);
    return ServerReply::FromJson({{"League", league},
                                  {"Bucket", bucket},
                                  {"SeasonBasket", SeasonBasket(name, request.PlayerId)},
                                  {"Rewards", RewardsAfter(name, request.PlayerId, mailedUntil)}});
}

/// A season the game counts: later seasons finish every group before them, so a season beyond any would close the
/// player's running groups before their time. -1 is the game's season before its first.
long long LeaderboardHandlers::SeasonOf(const Json& body) {
    return Field::Bounded(body, "Season", -1, MostSeason);
}

// The season is taken a little ahead of the server's time, by ClockGrace, so a game whose clock
// runs slightly fast is not refused at the turn of a season. Boards without a clock accept any
// season that SeasonOf lets through.
void LeaderboardHandlers::RefuseSeasonAhead(const std::string& name, long long season) const {
    const auto clock = _clocks.find(name);
    if (clock == _clocks.end()) {
        return;
    }
    const long long latest = clock->second.SeasonAt(_context.Clock.Now() + ClockGrace);
    if (season > latest) {
        throw BadRequest("Season " + std::to_string(season) + " of " + name + " has not begun");
    }
}

// Gives the player a group within the league and keeps it on repeated calls. A new member's group
// is the number of other members divided by GroupSize, rounded down: if the size were 50, the 50th
// member would find 49 others and get group 0, and the 51st would get group 1. A player who comes
// back with another league is moved, as the row is unique by name, season and player.
long long LeaderboardHandlers::JoinGroup(const std::string& name, long long season, long long league,
                                         const std::string& player) {
    Statement joined =
        _context.Data.Prepare("SELECT league, bucket FROM league WHERE name = ? AND season = ? AND player = ?");
    joined.Bind(1, name).Bind(2, season).Bind(3, player);
    if (joined.Step() && joined.Integer(0) == league) {
        return joined.Integer(1);
    }
    // The player is left out of the count, so that a row from another league or an earlier call
    // cannot shift the result.
    Statement members = _context.Data.Prepare(
        "SELECT COUNT(*) FROM league WHERE name = ? AND season = ? AND league = ? AND player != ?");
    members.Bind(1, name).Bind(2, season).Bind(3, league).Bind(4, player);
    members.Step();
    const long long bucket = members.Integer(0) / GroupSize;
    _context.Data
        .Prepare("INSERT INTO league (name, season, league, player, bucket) VALUES (?, ?, ?, ?, ?) "
                 "ON CONFLICT (name, season, player) DO UPDATE SET league = excluded.league, "
                 "bucket = excluded.bucket")
        .Bind(1, name)
        .Bind(2, season)
        .Bind(3, league)
        .Bind(4, player)
        .Bind(5, bucket)
        .Run();
    return bucket;
}

// Besides the event's own group, the cascade board needs the player's group in the long season.
// That season comes from the server's clock and not from the request. Other boards, and a server
// without the season's clock, get -1.
long long LeaderboardHandlers::SeasonBasket(const std::string& name, const std::string& player) {
    const auto clock = _clocks.find(CascadeSeasonBoard);
    if (name != CascadeBoard || clock == _clocks.end()) {
        return -1;
    }
    // The season's board is not split by league: its groups are counted over every player of the season.
    const long long wholeSeason = 0;
    return JoinGroup(CascadeSeasonBoard, clock->second.SeasonAt(_context.Clock.Now()), wholeSeason, player);
}

// Looks for the player's groups of earlier seasons that have no row in league_rewards yet. The row
// inserted for each group takes it out of the next search, so its result is settled once and
// repeated requests add nothing.
void LeaderboardHandlers::FinishEarlierSeasons(const std::string& name, long long season, const std::string& player,
                                               long long mailedUntil) {
    Statement open = _context.Data.Prepare(
        "SELECT season, league, bucket FROM league WHERE name = ?1 AND player = ?2 AND season < ?3 AND NOT EXISTS "
        "(SELECT 1 FROM league_rewards WHERE league_rewards.name = ?1 AND league_rewards.season = league.season "
        "AND league_rewards.player = ?2)");
    open.Bind(1, name).Bind(2, player).Bind(3, season);
    struct Group {
        long long Season = 0;
        long long League = 0;
        long long Bucket = 0;
    };
    // The groups are collected before the inserts, because the query itself looks into
    // league_rewards, which the loop below changes.
    std::vector<Group> groups;
    while (open.Step()) {
        groups.push_back({open.Integer(0), open.Integer(1), open.Integer(2)});
    }
    // Stamped after what the game has mailed already, whatever its clock, so that the game mails it once.
    const long long stamp = std::max<long long>(_context.Clock.Now(), mailedUntil + 1);
    // The groups finished together share one stamp. At time 1000 with rewards mailed until 1005,
    // the stamp is 1006, so RewardsAfter, which asks for stamps above 1005, finds them.
    for (const Group& group : groups) {
        // Season 3 and group 2 of "Cascade" give the board "Cascade-3-2", the name under which the
        // group's scores must have been stored.
        const std::string board = name + "-" + std::to_string(group.Season) + "-" + std::to_string(group.Bucket);
        Json entries = Json::array();
        // The standings are copied into the reward, so scores that arrive later no longer change
        // what is answered.
        for (const Json& row : Rows(board, 0, GroupSize)) {
            entries.push_back({{"Id", row["PlayfabId"]}, {"Score", row["Score"]}, {"Place", row["Place"]}});
        }
        // A player who never scored in the group is stored with place -1. The row still marks the
        // group as finished, while RewardsAfter passes over it.
        _context.Data
            .Prepare("INSERT INTO league_rewards (name, season, player, league, place, board, stamp) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, name)
            .Bind(2, group.Season)
            .Bind(3, player)
            .Bind(4, group.League)
            .Bind(5, PlaceOf(board, player))
            .Bind(6, entries.dump())
            .Bind(7, stamp)
            .Run();
    }
}

// Answers the oldest rewards first. The comparison is strict, so a reward stamped exactly at the
// time the game names counts as mailed.
Json LeaderboardHandlers::RewardsAfter(const std::string& name, const std::string& player,
                                       long long mailedUntil) const {
    Statement select = _context.Data.Prepare(
        "SELECT place, season, stamp, league, board FROM league_rewards WHERE name = ? AND player = ? AND stamp > ? "
        "AND place >= 0 ORDER BY stamp, season LIMIT ?");
    select.Bind(1, name).Bind(2, player).Bind(3, mailedUntil).Bind(4, MostRewardsAnswered);
    Json rewards = Json::array();
    while (select.Step()) {
        rewards.push_back({{"Place", select.Integer(0)},
                           {"Season", select.Integer(1)},
                           {"Timestamp", select.Integer(2)},
                           {"League", select.Integer(3)},
                           {"Board", Json::parse(select.Text(4))}});
    }
    return rewards;
}

// The place is the number of rows ahead, so the leader has 0. Ties go to the earlier time, then to
// the smaller player id. With 70, then 50 stored at time 90 and 50 stored at time 100, the places
// are 0, 1 and 2. This condition must match the ordering in Rows, or a player's place would not
// agree with the listed rows.
long long LeaderboardHandlers::PlaceOf(const std::string& board, const std::string& player) const {
    Statement own = _context.Data.Prepare("SELECT score, updated FROM scores WHERE board = ? AND player = ?");
    own.Bind(1, board).Bind(2, player);
    if (!own.Step()) {
        return -1;
    }
    Statement ahead =
        _context.Data.Prepare("SELECT COUNT(*) FROM scores WHERE board = ?1 AND "
                              "(score > ?2 OR (score = ?2 AND (updated < ?3 OR (updated = ?3 AND player < ?4))))");
    ahead.Bind(1, board).Bind(2, own.Integer(0)).Bind(3, own.Integer(1)).Bind(4, player);
    ahead.Step();
    return ahead.Integer(0);
}

Json LeaderboardHandlers::Rows(const std::string& board, long long from, long long count) const {
    Statement select = _context.Data.Prepare(
        "SELECT player, score FROM scores WHERE board = ? ORDER BY score DESC, updated, player LIMIT ? OFFSET ?");
    select.Bind(1, board).Bind(2, count).Bind(3, from);
    Json rows = Json::array();
    // Places are counted on from the offset, so a read from 20 numbers its first row 20. An offset
    // past the end gives an empty list.
    for (long long place = from; select.Step(); ++place) {
        rows.push_back({{"PlayfabId", select.Text(0)}, {"Place", place}, {"Score", select.Integer(1)}});
    }
    return rows;
}

// The end is the next Monday at midnight UTC. For a time of 1000000, 654400 seconds after the
// first Monday, one whole week has passed, and the result is 345600 + 2 * 604800 = 1555200. At
// exactly Monday midnight the answer is the Monday after.
long long LeaderboardHandlers::WeekEnd() const {
    long long now = _context.Clock.Now();
    long long weeksPassed = (now - FirstMonday) / Week;
    return FirstMonday + (weeksPassed + 1) * Week;
}

}
