/*
 * Books what a member brings to the clan: points, coins, donations and gifts from purchases. A
 * handler first checks through ClanStore that the caller belongs to the named clan, then writes.
 * Points and coins pass through Uncounted, which turns a resent batch into the part still to be
 * added; purchases are told apart by their id instead. Points also feed LevelFor with the table
 * from ClanLevelTable. Checks that refuse must come before Uncounted, because it records the batch
 * as counted.
 */
#include "server/ClanContributionHandlers.h"

#include "server/HandlerBinding.h"

#include "engine/build_info/BuildInfo.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

// The batch key names the kind, so points and coins under one stamp do not collide, and leaves out
// the clan, so a batch counted in one clan is not counted again in the player's next. In
// clan_gifts, stamp follows the buyer's clock and orders the list, while created is the server's
// time and serves the daily limit.
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS clan_batches (
    player TEXT NOT NULL, kind TEXT NOT NULL, stamp INTEGER NOT NULL, amount INTEGER NOT NULL,
    created INTEGER NOT NULL, PRIMARY KEY (player, kind, stamp));
CREATE TABLE IF NOT EXISTS clan_gifts (
    clan TEXT NOT NULL, id TEXT NOT NULL, sender TEXT NOT NULL, stamp INTEGER NOT NULL, tier INTEGER NOT NULL,
    product TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY (clan, sender, id));
)sql";

/// Batches are remembered for as long as a device may still resend one.
constexpr long long BatchMemory = 30 * 86400;

}

ClanContributionHandlers::ClanContributionHandlers(ServerContext context, std::optional<ClanConfigFile> config,
                                                   std::set<std::string> passProducts)
    : _context(context),
      _clans(context),
      _levels(context.Data, std::move(config), engine::BuildInfo::Timestamp()),
      _chat(context),
      _passProducts(std::move(passProducts)) {
    _context.Data.Execute(Tables);
}

void ClanContributionHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "clans/addpoints", Access::Player, Bind(this, &ClanContributionHandlers::AddPoints));
    router.Add("POST", "clans/addcoins", Access::Player, Bind(this, &ClanContributionHandlers::AddCoins));
    router.Add("POST", "clans/addfee", Access::Player, Bind(this, &ClanContributionHandlers::AddFee));
    router.Add("POST", "clans/gifts", Access::Player, Bind(this, &ClanContributionHandlers::Gifts));
    router.Add("POST", "clans/purchases", Access::Player, Bind(this, &ClanContributionHandlers::Purchases));
}

// Walks up from level 1 while the points reach the level's threshold, so meeting it exactly
// completes the level. With {0, 100, 300} and step 500 the thresholds are 100, 300, 800, 1300: 99
// points give level 1, 100 give 2 and 350 give 3. The climb ends at MostLevels.
long long ClanContributionHandlers::LevelFor(long long points, const std::vector<long long>& pointsByLevel,
                                             long long step) {
    // An empty list has no back() to build on, and in a list that falls the walk could stop too
    // early, so both give level 1.
    if (pointsByLevel.empty() || !std::ranges::is_sorted(pointsByLevel)) {
        return 1;
    }
    const long long count = static_cast<long long>(pointsByLevel.size());
    auto threshold = [&](long long level) {
        if (level < count) {
            return pointsByLevel[level];
        }
        // Without a step this threshold is out of reach, so the clan stays at the level equal to
        // the list's size, 3 for {0, 100, 300}.
        if (step <= 0) {
            return std::numeric_limits<long long>::max();
        }
        return pointsByLevel.back() + step * (level - count + 1);
    };
    long long level = 1;
    while (level < MostLevels && points >= threshold(level)) {
        ++level;
    }
    return level;
}

// 30 points under stamp 7 return 30. The same stamp with 50 returns 20 and raises the stored
// amount to 50; after that another 50, or a late 30, returns 0. The amount must therefore be the
// batch's whole total, not the difference since the last send.
long long ClanContributionHandlers::Uncounted(const std::string& playerId, std::string_view kind, long long stamp,
                                              long long amount) {
    const long long now = _context.Clock.Now();
    // Trims this player's old batches before the lookup. Their age runs from the first send, since
    // the update on conflict below leaves created alone.
    _context.Data.Prepare("DELETE FROM clan_batches WHERE player = ? AND created < ?")
        .Bind(1, playerId)
        .Bind(2, now - BatchMemory)
        .Run();
    Statement select =
        _context.Data.Prepare("SELECT amount FROM clan_batches WHERE player = ? AND kind = ? AND stamp = ?");
    select.Bind(1, playerId).Bind(2, kind).Bind(3, stamp);
    const long long counted = select.Step() ? select.Integer(0) : 0;
    if (amount <= counted) {
        return 0;
    }
    _context.Data
        .Prepare("INSERT INTO clan_batches (player, kind, stamp, amount, created) VALUES (?, ?, ?, ?, ?) "
                 "ON CONFLICT (player, kind, stamp) DO UPDATE SET amount = excluded.amount")
        .Bind(1, playerId)
        .Bind(2, kind)
        .Bind(3, stamp)
        .Bind(4, amount)
        .Bind(5, now)
        .Run();
    return amount - counted;
}

/// The level is worked out from the server's own clan configuration and its overrides; the "Config" that the device
/// sends along is not read, since any member could write there a table that tops the levels. The level never goes down.
ServerReply ClanContributionHandlers::AddPoints(ServerRequest& request) {
    ClanStore::RefuseOtherPlayer(request.JsonBody(), "PlayerId", request.PlayerId);
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    _clans.RequireMember(request.PlayerId, clanId);
    const long long points = ClanStore::BoundedInteger(body, "Points", 0, MostPointsInBatch);
    const long long stamp = Field::Integer(body, "Timestamp");
    const long long added = Uncounted(request.PlayerId, "points", stamp, points);
    // A pure resend ends here with the usual empty answer: no points are added and nothing is
    // pushed.
    if (added == 0) {
        return ServerReply::FromJson(Json::object());
    }
    _context.Data.Prepare("UPDATE clan_members SET points = points + ? WHERE player = ?")
        .Bind(1, added)
        .Bind(2, request.PlayerId)
        .Run();
    ClanStore::Clan clan = _clans.Existing(clanId);
    clan.Points += added;
    // Without a table the points still count and the level stays. With one, changed thresholds
    // could give a lower level than the clan holds, so the higher is kept: 5 held and 4 worked out
    // stays 5.
    if (const std::optional<ClanConfigFile> table = _levels.Current()) {
        clan.Level = std::max(clan.Level, LevelFor(clan.Points, table->PointsByLevel, table->PointsStep));
    }
    _clans.Store(clan);
    _clans.Push(request, clanId, {{"Points", {{"Id", clanId}, {"Level", clan.Level}, {"Points", clan.Points}}}});
    return ServerReply::FromJson(Json::object());
}

/// Coins of a later season start the member's count afresh and keep the last season's for the contest.
ServerReply ClanContributionHandlers::AddCoins(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    _clans.RequireMember(request.PlayerId, clanId);
    const long long coins = ClanStore::BoundedInteger(body, "Coins", 0, MostCoinsInBatch);
    const long long reported = ClanStore::BoundedInteger(body, "Season", -1, MostSeason);
    Statement select = _context.Data.Prepare("SELECT coins, coins_season FROM clan_members WHERE player = ?");
    select.Bind(1, request.PlayerId);
    select.Step();
    const long long held = select.Integer(0);
    const long long heldSeason = select.Integer(1);
    // Coins earned while no contest season runs count towards the member's present one.
    const long long season = reported < 0 ? heldSeason : reported;
    // Refuses before Uncounted is called, so coins of a past season are not recorded as counted.
    if (season < heldSeason) {
        throw Refused(409, "that contest season is over");
    }
    const long long added = Uncounted(request.PlayerId, "coins", Field::Integer(body, "Timestamp"), coins);
    // With 40 coins held in season 3, a batch of 15 for season 4 sets last_coins to 40,
    // last_season to 3 and coins to 0; the next statement makes coins 15. The reset must come
    // before that addition, or it would wipe the new coins.
    if (season > heldSeason) {
        _context.Data
            .Prepare("UPDATE clan_members SET last_coins = ?, last_season = ?, coins = 0, coins_season = ? "
                     "WHERE player = ?")
            .Bind(1, held)
            .Bind(2, heldSeason)
            .Bind(3, season)
            .Bind(4, request.PlayerId)
            .Run();
    }
    _context.Data.Prepare("UPDATE clan_members SET coins = coins + ? WHERE player = ?")
        .Bind(1, added)
        .Bind(2, request.PlayerId)
        .Run();
    return ServerReply::FromJson(Json::object());
}

ServerReply ClanContributionHandlers::AddFee(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    _clans.RequireMember(request.PlayerId, clanId);
    // Both bounds and the default are 1, so a request gives one donation and a missing count means
    // one.
    const long long count = ClanStore::BoundedInteger(body, "Count", 1, 1, 1);
    Json member = _clans.MemberJson(request.PlayerId);
    const long long today = member["FeeToday"].get<long long>();
    if (today + count > MostFeesADay) {
        throw Refused(409, "no more donations today");
    }
    _context.Data.Prepare("UPDATE clan_members SET fee_today = ?, fee_yesterday = ?, fee_day = ? WHERE player = ?")
        .Bind(1, today + count)
        .Bind(2, member["FeeYesterday"].get<long long>())
        .Bind(3, _clans.FeeDay())
        .Bind(4, request.PlayerId)
        .Run();
    // Read back after the update, so that the push carries the stored values and not those from
    // before.
    Json fee = _clans.MemberJson(request.PlayerId);
    _clans.Push(request, clanId,
                {{"Fee",
                  {{"PlayfabId", request.PlayerId},
                   {"FeeToday", fee["FeeToday"]},
                   {"FeeYesterday", fee["FeeYesterday"]},
                   {"FeeDay", fee["FeeDay"]}}}},
                request.PlayerId);
    return ServerReply::FromJson(Json::object());
}

// Equal stamps fall back to the id, so the order is the same on each call. The limit bounds the
// reply, not the table. Collected is a fixed false, because the table keeps no such mark.
Json ClanContributionHandlers::GiftList(const std::string& clanId) const {
    Statement select = _context.Data.Prepare(
        "SELECT stamp, tier, sender, id FROM clan_gifts WHERE clan = ? ORDER BY stamp DESC, id LIMIT ?");
    select.Bind(1, clanId).Bind(2, MostGiftsKept);
    Json gifts = Json::array();
    while (select.Step()) {
        gifts.push_back({{"Timestamp", select.Integer(0)},
                         {"Tier", select.Integer(1)},
                         {"Sender", select.Text(2)},
                         {"Id", select.Text(3)},
                         {"Collected", false}});
    }
    return gifts;
}

ServerReply ClanContributionHandlers::Gifts(ServerRequest& request) {
    ClanStore::RefuseOtherPlayer(request.JsonBody(), "PlayerId", request.PlayerId);
    const std::string clanId = Field::Text(request.JsonBody(), "Id");
    _clans.RequireMember(request.PlayerId, clanId);
    return ServerReply::FromJson({{"Gifts", GiftList(clanId)}});
}

/// Each purchase the device reports becomes one gift for the clan, once; a member's gifts of a day are bounded.
ServerReply ClanContributionHandlers::Purchases(ServerRequest& request) {
    ClanStore::RefuseOtherPlayer(request.JsonBody(), "PlayerId", request.PlayerId);
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "Id");
    _clans.RequireMember(request.PlayerId, clanId);
    const Json purchases = body.value("Purchases", Json::array());
    if (!purchases.is_array() || purchases.size() > MostPurchasesAtOnce) {
        throw BadRequest("Purchases must be a list of at most " + std::to_string(MostPurchasesAtOnce));
    }
    const long long now = _context.Clock.Now();
    // Counts by created, the server's own time, so the device's time stamp has no effect on the
    // daily limit. The window is the last DaySeconds, not the calendar day.
    Statement today =
        _context.Data.Prepare("SELECT COUNT(*) FROM clan_gifts WHERE clan = ? AND sender = ? AND created >= ?");
    today.Bind(1, clanId).Bind(2, request.PlayerId).Bind(3, now - ServerClock::DaySeconds);
    today.Step();
    long long given = today.Integer(0);
    for (const Json& purchase : purchases) {
        if (!purchase.is_object()) {
            throw BadRequest("a purchase must be an object");
        }
        const std::string id = ClanStore::BoundedText(purchase, "Id", 1, 128);
        const long long tier = ClanStore::BoundedInteger(purchase, "Tier", 0, MostTier);
        // The time of the purchase on the buyer's own clock, kept within a day of the server's.
        const long long stamp = std::clamp(Field::Integer(purchase, "Timestamp", now), now - ServerClock::DaySeconds,
                                           now + ServerClock::DaySeconds);
        // The lookup also catches an id that stands twice in one request, as the first has been
        // inserted by then; without it the primary key would make the insert fail. Known and
        // surplus purchases are passed over without an error: with 19 given, the first of three
        // new ones is stored and the other two are skipped.
        Statement known = _context.Data.Prepare("SELECT 1 FROM clan_gifts WHERE clan = ? AND sender = ? AND id = ?");
        known.Bind(1, clanId).Bind(2, request.PlayerId).Bind(3, id);
        if (known.Step() || given >= MostGiftsADay) {
            continue;
        }
        const std::string product = ClanStore::BoundedText(purchase, "Product", 0, 128);
        _context.Data
            .Prepare("INSERT INTO clan_gifts (clan, id, sender, stamp, tier, product, created) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, clanId)
            .Bind(2, id)
            .Bind(3, request.PlayerId)
            .Bind(4, stamp)
            .Bind(5, tier)
            .Bind(6, product)
            .Bind(7, now)
            .Run();
        ++given;
        // Reached only for a gift just stored, so a resent pass purchase writes no second chat
        // line.
        if (_passProducts.contains(product)) {
            TellOfPass(request, clanId, product);
        }
    }
    return ServerReply::FromJson({{"Gifts", GiftList(clanId)}});
}

// The text stays empty and the product id goes into the gift field. The push carries the JSON that
// Post returned, so the members get the message as it was stored.
void ClanContributionHandlers::TellOfPass(ServerRequest& request, const std::string& clanId,
                                          const std::string& product) {
    // The line names the pass by its configuration, which the chat's cell finds it by.
    const Json message = _chat.Post(clanId, ClanChatLog::Pass, request.PlayerId, "", product);
    _clans.Push(request, clanId, {{"Message", message}}, request.PlayerId);
}

}
