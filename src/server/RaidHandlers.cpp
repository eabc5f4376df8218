/*
 * Runs one raid at a time for a clan and adds up its members' damage. Both requests go through
 * Current, which starts the next raid once the week is over, so no timer is needed. Result reads
 * the member's own row and the clan's sum, trims the reported damage to what is left of each boss
 * and writes the row back; Get lists those rows for the game. The clan's total is not stored:
 * ClanDamage sums it afresh from the rows. The reads and writes of one request belong together and
 * run inside Router's transaction.
 */
#include "server/RaidHandlers.h"

#include "server/HandlerBinding.h"
#include "server/RandomText.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

// raids holds one row for each clan, overwritten when its next raid starts. raid_members is keyed
// by the raid's id, so a new id begins with no damage. bosses is a JSON array whose positions are
// the boss numbers.
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS raids (clan TEXT PRIMARY KEY, id TEXT NOT NULL, idx INTEGER NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS raid_members (
    raid TEXT NOT NULL, player TEXT NOT NULL, bosses TEXT NOT NULL, levels INTEGER NOT NULL,
    day INTEGER NOT NULL DEFAULT 0, battles INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (raid, player));
)sql";

/// A boss whose shares come this near to one is dead; its killer's share is raised past one by this much, so that
/// the game's own sum of the shares in single precision reaches one as well.
constexpr double KillSlack = 1e-4;

// Text that does not parse, or is no array, counts as no damage instead of throwing. An entry that
// is no number becomes 0, so that the bosses after it keep their positions.
std::vector<double> ReadShares(const std::string& stored) {
    std::vector<double> shares;
    Json parsed = Json::parse(stored, nullptr, false);
    if (!parsed.is_array()) {
        return shares;
    }
    for (const Json& share : parsed) {
        shares.push_back(share.is_number() ? share.get<double>() : 0.0);
    }
    return shares;
}

}

RaidHandlers::RaidHandlers(ServerContext context) : _context(context), _clans(context) {
    _context.Data.Execute(Tables);
}

void RaidHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "raid/get", Access::Player, Bind(this, &RaidHandlers::Get));
    router.Add("POST", "raid/result", Access::Player, Bind(this, &RaidHandlers::Result));
}

RaidHandlers::Raid RaidHandlers::Current(const std::string& clanId) {
    Statement select = _context.Data.Prepare("SELECT id, idx, stamp FROM raids WHERE clan = ?");
    select.Bind(1, clanId);
    const long long now = _context.Clock.Now();
    Raid raid;
    bool running = false;
    if (select.Step()) {
        raid = {select.Text(0), select.Integer(1), select.Integer(2)};
        // With a stamp of 1000 the raid runs through 605799; at 605800 it is over and the index
        // goes up by one. A clan without a row starts at index 0.
        running = now < raid.Timestamp + RaidPeriod;
        raid.Index += running ? 0 : 1;
    }
    if (running) {
        return raid;
    }
    // The ended raid's rows would never be read again under the new id. A clan's first raid has an
    // empty id here and nothing to delete.
    if (!raid.Id.empty()) {
        _context.Data.Prepare("DELETE FROM raid_members WHERE raid = ?").Bind(1, raid.Id).Run();
    }
    raid.Id = RandomText::Hex(8);
    // The new week starts at this request, not at the old raid's end, so weeks in which nobody
    // asked skip no index.
    raid.Timestamp = now;
    _context.Data
        .Prepare("INSERT INTO raids (clan, id, idx, stamp) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (clan) DO UPDATE SET id = excluded.id, idx = excluded.idx, stamp = excluded.stamp")
        .Bind(1, clanId)
        .Bind(2, raid.Id)
        .Bind(3, raid.Index)
        .Bind(4, raid.Timestamp)
        .Run();
    return raid;
}

std::optional<RaidHandlers::Share> RaidHandlers::ShareOf(const std::string& raidId, const std::string& playerId) const {
    Statement select =
        _context.Data.Prepare("SELECT bosses, levels, day, battles FROM raid_members WHERE raid = ? AND player = ?");
    select.Bind(1, raidId).Bind(2, playerId);
    if (!select.Step()) {
        return std::nullopt;
    }
    return Share{ReadShares(select.Text(0)), select.Integer(1), select.Integer(2), select.Integer(3)};
}

// Replaces the whole row, so the caller passes the member's running totals, not what one report
// adds.
void RaidHandlers::Store(const std::string& raidId, const std::string& playerId, const Share& share) {
    _context.Data
        .Prepare("INSERT INTO raid_members (raid, player, bosses, levels, day, battles) VALUES (?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT (raid, player) DO UPDATE SET bosses = excluded.bosses, levels = excluded.levels, "
                 "day = excluded.day, battles = excluded.battles")
        .Bind(1, raidId)
        .Bind(2, playerId)
        .Bind(3, Json(share.Bosses).dump())
        .Bind(4, share.Levels)
        .Bind(5, share.Day)
        .Bind(6, share.Battles)
        .Run();
}

std::vector<double> RaidHandlers::ClanDamage(const std::string& raidId) const {
    Statement select = _context.Data.Prepare("SELECT bosses FROM raid_members WHERE raid = ?");
    select.Bind(1, raidId);
    std::vector<double> total;
    while (select.Step()) {
        std::vector<double> shares = ReadShares(select.Text(0));
        // Rows can differ in length, as each is only as long as the longest report behind it:
        // [0.2] and [0.1, 0.5] add up to [0.3, 0.5].
        total.resize(std::max(total.size(), shares.size()), 0.0);
        for (std::size_t boss = 0; boss < shares.size(); ++boss) {
            total[boss] += shares[boss];
        }
    }
    return total;
}

/// Everyone who fought in this raid, and the members who have not fought yet.
Json RaidHandlers::MembersJson(const std::string& clanId, const std::string& raidId) const {
    std::vector<std::string> ids;
    // The order is that of the first reports, since a later Store updates the row in place. A
    // player who has left the clan stays listed, because the damage still counts in ClanDamage.
    Statement select = _context.Data.Prepare("SELECT player FROM raid_members WHERE raid = ? ORDER BY rowid");
    select.Bind(1, raidId);
    while (select.Step()) {
        ids.push_back(select.Text(0));
    }
    for (const std::string& member : _clans.MemberIds(clanId)) {
        if (std::ranges::find(ids, member) == ids.end()) {
            ids.push_back(member);
        }
    }
    Json members = Json::array();
    for (const std::string& id : ids) {
        Share share = ShareOf(raidId, id).value_or(Share{});
        members.push_back({{"Id", id}, {"Bosses", share.Bosses}, {"Levels", share.Levels}});
    }
    return members;
}

ServerReply RaidHandlers::Get(ServerRequest& request) {
    const std::string clanId = Field::Text(request.JsonBody(), "Id");
    _clans.RequireMember(request.PlayerId, clanId);
    Raid raid = Current(clanId);
    return ServerReply::FromJson({{"Id", raid.Id},
                                  {"Index", raid.Index},
                                  {"Timestamp", raid.Timestamp},
                                  {"Members", MembersJson(clanId, raid.Id)}});
}

std::vector<double> RaidHandlers::Damage(const Json& body) {
    std::vector<double> damage;
    // A report without HP is valid and brings levels only.
    if (!body.contains("HP")) {
        return damage;
    }
    const Json& shares = body["HP"];
    if (!shares.is_array() || shares.size() > MostBosses) {
        throw BadRequest("HP must be a list of at most " + std::to_string(MostBosses) + " shares");
    }
    for (const Json& share : shares) {
        // The type is tested first, as reading a double from another type would throw a different
        // error. Infinite values must not reach the sums, where they could not be undone. Shares
        // above 1 pass; Result trims them.
        if (!share.is_number() || !std::isfinite(share.get<double>()) || share.get<double>() < 0) {
            throw BadRequest("HP must hold shares of 0 or more");
        }
        damage.push_back(share.get<double>());
    }
    return damage;
}

/// A report for a raid that has ended is refused, so that the game drops it.
ServerReply RaidHandlers::Result(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "Id");
    _clans.RequireMember(request.PlayerId, clanId);
    const long long levels = ClanStore::BoundedInteger(body, "Levels", 0, MostLevelsInReport);
    std::vector<double> damage = Damage(body);
    Raid raid = Current(clanId);
    // The start time tells the raids of a clan apart. When Current has just begun a new raid, this
    // throw also skips Router's Commit, so the next request begins it again.
    if (Field::Integer(body, "Timestamp") != raid.Timestamp) {
        throw Refused(409, "that raid is over");
    }
    Share share = ShareOf(raid.Id, request.PlayerId).value_or(Share{});
    const long long today = _context.Clock.Now() / ServerClock::DaySeconds;
    // The battle count belongs to one day and starts again at 0 when the day number differs, as it
    // does for a member's first report with its Day of 0.
    if (share.Day != today) {
        share.Day = today;
        share.Battles = 0;
    }
    // A report whose shares are all 0 uses up no battle.
    const bool fought = std::ranges::any_of(damage, [](double part) { return part > 0; });
    if (fought && share.Battles >= MostBattlesADay) {
        throw Refused(409, "no more raid battles today");
    }
    // The clan's sum is taken before this report is added and includes the member's own earlier
    // damage. Both lists are then grown, never shrunk, to cover each boss in the report.
    std::vector<double> taken = ClanDamage(raid.Id);
    taken.resize(std::max(taken.size(), damage.size()), 0.0);
    share.Bosses.resize(std::max(share.Bosses.size(), damage.size()), 0.0);
    for (std::size_t boss = 0; boss < damage.size(); ++boss) {
        const bool alive = taken[boss] < 1.0;
        // With 0.7 taken, a report of 0.2 counts in full. A report of 0.5 reaches the limit and
        // counts as 1.0001 - 0.7 = 0.3001, which brings the clan to 1.0001. After that the boss is
        // not alive and further damage adds 0.
        const bool kills = damage[boss] > 0 && taken[boss] + damage[boss] >= 1.0 - KillSlack;
        share.Bosses[boss] += !alive ? 0.0 : kills ? 1.0 + KillSlack - taken[boss] : damage[boss];
    }
    share.Levels += levels;
    share.Battles += fought ? 1 : 0;
    Store(raid.Id, request.PlayerId, share);
    return ServerReply::FromJson(Json::object());
}

}
