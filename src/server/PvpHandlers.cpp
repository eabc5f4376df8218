#include "server/PvpHandlers.h"

#include "server/HandlerBinding.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

constexpr long long Day = 24 * 60 * 60;
constexpr long long Week = 7 * Day;
/// 1970-01-01 was a Thursday: weeks counted from the epoch start on Thursdays, and Monday is 4 days later.
constexpr long long FirstMonday = 4 * Day;
constexpr long long RecordsShown = 20;
constexpr long long BoardAround = 2;
constexpr std::size_t LongestId = 64;
constexpr long long BasePoints = 20;
constexpr long long PointsPerGap = 25;
constexpr long long FewestPoints = 5;
constexpr long long MostPoints = 40;

std::string PlayerIdOf(const Json& body, std::string_view key) {
    std::string id = Field::Text(body, key);
    if (id.size() > LongestId) {
        throw BadRequest(std::string(key) + " is too long");
    }
    return id;
}

bool IsMadeUp(const std::string& id) {
    return id.starts_with("bot_");
}

}

void PvpHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "pvp/info", Access::Player, Bind(this, &PvpHandlers::Info));
    router.Add("POST", "pvp/opponents", Access::Player, Bind(this, &PvpHandlers::Opponents));
    router.Add("POST", "pvp/result", Access::Player, Bind(this, &PvpHandlers::Result));
    router.Add("POST", "admin/pvp", Access::Loopback, Bind(this, &PvpHandlers::SeatRival));
}

PvpHandlers::Change PvpHandlers::ChangeFor(long long myScore, long long otherScore) {
    const long long gap = (otherScore - myScore) / PointsPerGap;
    return {std::clamp(BasePoints + gap, FewestPoints, MostPoints),
            -std::clamp(BasePoints - gap, FewestPoints, MostPoints)};
}

ServerReply PvpHandlers::Info(ServerRequest& request) {
    const Json& body = request.JsonBody();
    Member member = Enter(request.PlayerId, std::max(0LL, Field::Integer(body, "League")));
    member.Power = std::max(0LL, Field::Integer(body, "Power"));
    member.Level = std::max(0LL, Field::Integer(body, "Level"));
    Store(member);
    return ServerReply::FromJson(Reply(member, Field::Integer(body, "Timestamp")));
}

ServerReply PvpHandlers::Opponents(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const long long power = std::max(0LL, Field::Integer(body, "Power"));
    const std::vector<std::string> ignoredList = Field::Texts(body, "Ignore");
    const std::set<std::string> ignored(ignoredList.begin(), ignoredList.end());
    const Member me = Enter(request.PlayerId, -1);
    Store(me);
    const std::vector<Member> group = Group(me);
    std::vector<Member> candidates;
    for (const Member& other : group) {
        if (other.Id != me.Id && !ignored.contains(other.Id)) {
            candidates.push_back(other);
        }
    }
    std::ranges::stable_sort(candidates, {}, [power](const Member& other) { return std::llabs(other.Power - power); });
    Json opponents = Json::array();
    for (const Member& other : candidates) {
        if (static_cast<long long>(opponents.size()) >= OpponentsOffered) {
            break;
        }
        opponents.push_back(Opponent(other.Id, PlaceIn(group, other.Id), other.Power, other.Score, me.Score));
    }
    // Made-up players fill the list: a little weaker, as strong and a little stronger than the player.
    for (long long made = 0; static_cast<long long>(opponents.size()) < OpponentsOffered; ++made) {
        const long long botPower = power * (9 + made) / 10;
        const long long seed = (_context.Clock.Now() / Day) * 10 + made;
        const std::string id =
            "bot_" + std::to_string(seed) + "_" + std::to_string(botPower) + "_" + std::to_string(me.Level);
        if (ignored.contains(id)) {
            continue;
        }
        opponents.push_back(Opponent(id, static_cast<long long>(group.size()) + made, botPower, me.Score, me.Score));
    }
    return ServerReply::FromJson({{"Opponents", opponents}});
}

ServerReply PvpHandlers::Result(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string opponentId = PlayerIdOf(body, "Id");
    const bool win = Field::Flag(body, "Win");
    Member me = Enter(request.PlayerId, -1);
    std::optional<Member> other = IsMadeUp(opponentId) || opponentId == me.Id ? std::nullopt : Find(opponentId);
    const long long otherScore = other ? other->Score : me.Score;
    const Change mine = ChangeFor(me.Score, otherScore);
    const long long myPoints = win ? mine.Win : mine.Lose;
    me.Score = std::max(0LL, me.Score + myPoints);
    me.Fought = true;
    Store(me);
    AddRecord(me.Id, opponentId, myPoints);
    if (other) {
        const Change theirs = ChangeFor(other->Score, me.Score - myPoints);
        const long long theirPoints = win ? theirs.Lose : theirs.Win;
        other->Score = std::max(0LL, other->Score + theirPoints);
        Store(*other);
        AddRecord(other->Id, me.Id, theirPoints);
    }
    return ServerReply::FromJson(Reply(me, _context.Clock.Now() + 1));
}

ServerReply PvpHandlers::SeatRival(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string player = PlayerIdOf(body, "PlayerId");
    if (player.empty()) {
        throw BadRequest("PlayerId must name a player");
    }
    Member rival = Enter(player, std::max(0LL, Field::Integer(body, "League")));
    rival.Score = Field::Integer(body, "Score", StartScore);
    rival.Power = std::max(0LL, Field::Integer(body, "Power"));
    rival.Level = std::max(0LL, Field::Integer(body, "Level"));
    Store(rival);
    const Json hero = body.value("Hero", Json());
    if (hero.is_object()) {
        Json published = hero;
        published["PlayfabId"] = player;
        _context.Players.SeatPlayer(player);
        _context.Data.Prepare("UPDATE players SET hero = ? WHERE id = ?")
            .Bind(1, published.dump())
            .Bind(2, player)
            .Run();
    }
    return ServerReply::FromJson(Json::object());
}

std::optional<PvpHandlers::Member> PvpHandlers::Find(const std::string& player) const {
    Statement select = _context.Data.Prepare(
        "SELECT league, score, season_end, power, level, day, fought FROM pvp_players WHERE player = ?");
    select.Bind(1, player);
    if (!select.Step()) {
        return std::nullopt;
    }
    return Member{player,
                  select.Integer(0),
                  select.Integer(1),
                  select.Integer(2),
                  select.Integer(3),
                  select.Integer(4),
                  select.Integer(5),
                  select.Integer(6) != 0};
}

void PvpHandlers::Store(const Member& member) const {
    _context.Data
        .Prepare("INSERT INTO pvp_players (player, league, score, season_end, power, level, day, fought) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player) DO UPDATE SET league = excluded.league, "
                 "score = excluded.score, season_end = excluded.season_end, power = excluded.power, "
                 "level = excluded.level, day = excluded.day, fought = excluded.fought")
        .Bind(1, member.Id)
        .Bind(2, member.League)
        .Bind(3, member.Score)
        .Bind(4, member.SeasonEnd)
        .Bind(5, member.Power)
        .Bind(6, member.Level)
        .Bind(7, member.Day)
        .Bind(8, member.Fought ? 1 : 0)
        .Run();
}

PvpHandlers::Member PvpHandlers::Enter(const std::string& player, long long league) {
    std::optional<Member> found = Find(player);
    if (!found) {
        return Member{player, std::max(0LL, league), StartScore, WeekEnd(), 0, 0, Today(), false};
    }
    SettleDay(*found);
    SettleSeason(*found, league);
    return *found;
}

void PvpHandlers::SettleDay(Member& member) {
    if (member.Day >= Today()) {
        return;
    }
    if (member.Fought) {
        AddReward(member, (member.Day + 1) * Day, true);
    }
    member.Day = Today();
    member.Fought = false;
}

void PvpHandlers::SettleSeason(Member& member, long long league) {
    if (member.SeasonEnd > _context.Clock.Now()) {
        return;
    }
    AddReward(member, member.SeasonEnd, false);
    member.Score = StartScore;
    if (league >= 0) {
        member.League = league;
    }
    member.SeasonEnd = WeekEnd();
}

void PvpHandlers::AddReward(const Member& member, long long stamp, bool daily) {
    const std::vector<Member> group = Group(member);
    const long long place = PlaceIn(group, member.Id);
    long long higher = 0;
    Json board = Json::array();
    const long long first = std::max(0LL, place - BoardAround);
    const long long last = std::min(static_cast<long long>(group.size()) - 1, place + BoardAround);
    for (long long index = 0; index < static_cast<long long>(group.size()); ++index) {
        const Member& row = group[static_cast<std::size_t>(index)];
        if (index < place && !IsMadeUp(row.Id)) {
            ++higher;
        }
        if (index >= first && index <= last) {
            board.push_back({{"Id", row.Id}, {"Score", row.Score}, {"Place", index}});
        }
    }
    const Json reward = {{"Arena", member.League}, {"Place", place + 1}, {"Timestamp", stamp}, {"Daily", daily},
                         {"Points", member.Score}, {"Players", higher},  {"Board", board}};
    _context.Data.Prepare("INSERT INTO pvp_rewards (player, body, stamp) VALUES (?, ?, ?)")
        .Bind(1, member.Id)
        .Bind(2, reward.dump())
        .Bind(3, stamp)
        .Run();
}

std::vector<PvpHandlers::Member> PvpHandlers::Group(const Member& member) const {
    Statement select = _context.Data.Prepare(
        "SELECT player, league, score, season_end, power, level, day, fought FROM pvp_players "
        "WHERE league = ? AND season_end = ? AND player != ? ORDER BY score DESC, player LIMIT ?");
    select.Bind(1, member.League).Bind(2, member.SeasonEnd).Bind(3, member.Id).Bind(4, GroupSize - 1);
    std::vector<Member> group;
    while (select.Step()) {
        group.push_back(Member{select.Text(0), select.Integer(1), select.Integer(2), select.Integer(3),
                               select.Integer(4), select.Integer(5), select.Integer(6), select.Integer(7) != 0});
    }
    group.push_back(member);
    std::ranges::stable_sort(group, [](const Member& left, const Member& right) { return left.Score > right.Score; });
    return group;
}

long long PvpHandlers::PlaceIn(const std::vector<Member>& group, const std::string& player) const {
    const auto found = std::ranges::find(group, player, &Member::Id);
    return found == group.end() ? -1 : static_cast<long long>(found - group.begin());
}

Json PvpHandlers::Reply(const Member& member, long long rewardsFrom) const {
    const std::vector<Member> group = Group(member);
    Json members = Json::array();
    for (const Member& row : group) {
        members.push_back({{"Id", row.Id}, {"Score", row.Score}});
    }
    return {{"Place", PlaceIn(group, member.Id)},
            {"Timestamp", member.SeasonEnd},
            {"Members", members},
            {"Records", Records(member.Id)},
            {"Rewards", Rewards(member.Id, rewardsFrom)}};
}

Json PvpHandlers::Records(const std::string& player) const {
    Statement select =
        _context.Data.Prepare("SELECT other, points FROM (SELECT id, other, points FROM pvp_records WHERE player = ? "
                              "ORDER BY id DESC LIMIT ?) ORDER BY id");
    select.Bind(1, player).Bind(2, RecordsShown);
    Json records = Json::array();
    while (select.Step()) {
        records.push_back({{"Id", select.Text(0)}, {"Points", select.Integer(1)}});
    }
    return records;
}

Json PvpHandlers::Rewards(const std::string& player, long long from) const {
    Statement select =
        _context.Data.Prepare("SELECT body FROM pvp_rewards WHERE player = ? AND stamp >= ? ORDER BY stamp, id");
    select.Bind(1, player).Bind(2, from);
    Json rewards = Json::array();
    while (select.Step()) {
        rewards.push_back(Json::parse(select.Text(0)));
    }
    return rewards;
}

void PvpHandlers::AddRecord(const std::string& player, const std::string& other, long long points) const {
    _context.Data.Prepare("INSERT INTO pvp_records (player, other, points, created) VALUES (?, ?, ?, ?)")
        .Bind(1, player)
        .Bind(2, other)
        .Bind(3, points)
        .Bind(4, _context.Clock.Now())
        .Run();
}

Json PvpHandlers::Opponent(const std::string& id, long long place, long long power, long long score,
                           long long myScore) const {
    const Change mine = ChangeFor(myScore, score);
    const Change theirs = ChangeFor(score, myScore);
    return {{"Id", id},
            {"Place", place},
            {"Power", power},
            {"Score", score},
            {"Me", {{"Win", mine.Win}, {"Lose", mine.Lose}}},
            {"Opp", {{"Win", theirs.Win}, {"Lose", theirs.Lose}}}};
}

long long PvpHandlers::WeekEnd() const {
    const long long weeksPassed = (_context.Clock.Now() - FirstMonday) / Week;
    return FirstMonday + (weeksPassed + 1) * Week;
}

long long PvpHandlers::Today() const {
    return _context.Clock.Now() / Day;
}

}
