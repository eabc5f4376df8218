/*
 * Keeps clans, their members and the open invitations and applications in database tables, and
 * turns the rows into the JSON that clients get. Joining runs through AddMember and leaving
 * through Leave, which also keep the clan on the player's card and in the players table in step.
 * Leave passes on the lead or deletes an emptied clan, then posts to the chat and notifies the
 * players. Notifications are queued on the request's AfterCommit list instead of being sent at
 * once. Season and day counters are aged when a row is read, so the stored values may belong to an
 * earlier season or day.
 */
#include "server/ClanStore.h"

#include "server/PlayerCard.h"
#include "server/RandomText.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

// The keys carry rules the methods lean on: name_key is unique among clans, a player has at most
// one row in clan_members and so one clan, and a clan and player share at most one request of a
// kind.
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS clans (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, description TEXT NOT NULL,
    icon INTEGER NOT NULL, level INTEGER NOT NULL, points INTEGER NOT NULL, open INTEGER NOT NULL,
    min_level INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, recruit INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL, last_stamp INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS clan_members (
    player TEXT PRIMARY KEY, clan TEXT NOT NULL, status INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0, coins_season INTEGER NOT NULL DEFAULT 0,
    last_coins INTEGER NOT NULL DEFAULT 0, last_season INTEGER NOT NULL DEFAULT 0,
    fee_today INTEGER NOT NULL DEFAULT 0, fee_yesterday INTEGER NOT NULL DEFAULT 0,
    fee_day INTEGER NOT NULL DEFAULT 0, joined INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan, joined);
CREATE TABLE IF NOT EXISTS clan_requests (
    clan TEXT NOT NULL, player TEXT NOT NULL, kind INTEGER NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY (clan, player, kind));
CREATE INDEX IF NOT EXISTS clan_requests_by_player ON clan_requests (player, kind, created);
)sql";

/// The columns of clan_members that a member's record is made of, in the order MemberFromRow reads them.
constexpr const char* MemberColumns = "m.player, m.status, m.points, m.coins, m.coins_season, m.last_coins, "
                                      "m.last_season, m.fee_today, m.fee_yesterday, m.fee_day";

/// The form of a name that two clans may not share: lower case, without the spaces around it.
std::string NameKey(const std::string& name) {
    std::string key;
    // The bytes are taken as unsigned because tolower is undefined for the negative values that a
    // signed char gives for bytes above 127.
    for (unsigned char character : name) {
        key += static_cast<char>(std::tolower(character));
    }
    return key;
}

/// The characters of a UTF-8 text, which the JSON reader has already checked.
int CharacterCount(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes C3 A9
    // of "é" count as one.
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

// Text made of nothing but white space becomes empty. For "  ab " the first kept index is 2 and
// the last is 3, so 3 - 2 + 1 = 2 characters are copied.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}

// The length is measured after trimming and in characters, not bytes, and the trimmed text is what
// the caller gets back. Both limits are allowed lengths.
std::string ClanStore::BoundedText(const Json& body, std::string_view key, int shortest, int longest) {
    std::string text = Trimmed(Field::Text(body, key));
    const int characters = CharacterCount(text);
    if (characters < shortest || characters > longest) {
        throw BadRequest(std::string(key) + " must have " + std::to_string(shortest) + " to " +
                         std::to_string(longest) + " characters");
    }
    return text;
}

long long ClanStore::BoundedInteger(const Json& body, std::string_view key, long long smallest, long long largest,
                                    long long fallback) {
    return Field::Bounded(body, key, smallest, largest, fallback);
}

// An empty name passes, since the request then speaks for its own player; a name that differs from
// playerId is refused with 403.
void ClanStore::RefuseOtherPlayer(const Json& body, std::string_view key, const std::string& playerId) {
    const std::string named = Field::Text(body, key);
    if (!named.empty() && named != playerId) {
        throw Refused(403, "a player speaks only for himself");
    }
}

// The statements create what does not exist yet, so building another store over the same database
// leaves its rows alone.
ClanStore::ClanStore(ServerContext context) : _context(context), _chat(context) {
    _context.Data.Execute(Tables);
}

// Reads by position, so the column lists in Find and FindByName must keep this same order. The
// caller must have stepped onto a row.
ClanStore::Clan ClanStore::Read(Statement& select) const {
    Clan clan;
    clan.Id = select.Text(0);
    clan.Name = select.Text(1);
    clan.Description = select.Text(2);
    clan.Icon = select.Integer(3);
    clan.Level = select.Integer(4);
    clan.Points = select.Integer(5);
    clan.Open = select.Integer(6) != 0;
    clan.MinLevel = select.Integer(7);
    clan.Score = select.Integer(8);
    clan.Recruit = select.Integer(9);
    return clan;
}

std::optional<ClanStore::Clan> ClanStore::Find(const std::string& clanId) const {
    Statement select = _context.Data.Prepare(
        "SELECT id, name, description, icon, level, points, open, min_level, score, recruit FROM clans WHERE id = ?");
    select.Bind(1, clanId);
    if (!select.Step()) {
        return std::nullopt;
    }
    return Read(select);
}

std::optional<ClanStore::Clan> ClanStore::FindByName(const std::string& name) const {
    Statement select =
        _context.Data.Prepare("SELECT id, name, description, icon, level, points, open, min_level, score, recruit "
                              "FROM clans WHERE name_key = ?");
    select.Bind(1, NameKey(name));
    if (!select.Step()) {
        return std::nullopt;
    }
    return Read(select);
}

ClanStore::Clan ClanStore::Existing(const std::string& clanId) const {
    std::optional<Clan> clan = Find(clanId);
    if (!clan) {
        throw Refused(404, "no such clan");
    }
    return *clan;
}

// Compares the folded names, so "Wolves" collides with "wolves". Leaving out exceptClanId lets a
// clan that is being edited keep its own name or change just its letter case.
bool ClanStore::NameTaken(const std::string& name, const std::string& exceptClanId) const {
    Statement select = _context.Data.Prepare("SELECT 1 FROM clans WHERE name_key = ? AND id != ?");
    select.Bind(1, NameKey(name)).Bind(2, exceptClanId);
    return select.Step();
}

// Ignores the id, level, points, score and recruit value the caller passed: a new clan starts at
// level 1 with zeros, score and recruit coming from the column defaults. A taken name breaks the
// unique name_key, so NameTaken belongs before this call. No member is added here; the founder
// needs AddMember afterwards.
ClanStore::Clan ClanStore::Create(Clan clan) {
    clan.Id = RandomText::Hex(8);
    clan.Level = 1;
    clan.Points = 0;
    clan.Score = 0;
    clan.Recruit = 0;
    _context.Data
        .Prepare("INSERT INTO clans (id, name, name_key, description, icon, level, points, open, min_level, created) "
                 "VALUES (?, ?, ?, ?, ?, 1, 0, ?, ?, ?)")
        .Bind(1, clan.Id)
        .Bind(2, clan.Name)
        .Bind(3, NameKey(clan.Name))
        .Bind(4, clan.Description)
        .Bind(5, clan.Icon)
        .Bind(6, clan.Open ? 1 : 0)
        .Bind(7, clan.MinLevel)
        .Bind(8, _context.Clock.Now())
        .Run();
    return clan;
}

// Overwrites each of these columns, so pass a clan that was read in full and then changed; a field
// left at its default would replace the stored value. The name key is written with the name, or
// lookups by name would still find the old one.
void ClanStore::Store(const Clan& clan) {
    _context.Data
        .Prepare("UPDATE clans SET name = ?, name_key = ?, description = ?, icon = ?, level = ?, points = ?, open = ?, "
                 "min_level = ?, score = ?, recruit = ? WHERE id = ?")
        .Bind(1, clan.Name)
        .Bind(2, NameKey(clan.Name))
        .Bind(3, clan.Description)
        .Bind(4, clan.Icon)
        .Bind(5, clan.Level)
        .Bind(6, clan.Points)
        .Bind(7, clan.Open ? 1 : 0)
        .Bind(8, clan.MinLevel)
        .Bind(9, clan.Score)
        .Bind(10, clan.Recruit)
        .Bind(11, clan.Id)
        .Run();
}

// The tables declare no foreign keys, so members and requests have to be deleted by hand. The chat
// and the members' cards are not touched here: Leave forgets the chat first and calls this once
// the last member is out.
void ClanStore::Delete(const std::string& clanId) {
    for (const char* sql : {"DELETE FROM clans WHERE id = ?", "DELETE FROM clan_members WHERE clan = ?",
                            "DELETE FROM clan_requests WHERE clan = ?"}) {
        _context.Data.Prepare(sql).Bind(1, clanId).Run();
    }
}

std::optional<ClanStore::Membership> ClanStore::MembershipOf(const std::string& playerId) const {
    Statement select = _context.Data.Prepare("SELECT clan, status FROM clan_members WHERE player = ?");
    select.Bind(1, playerId);
    if (!select.Step()) {
        return std::nullopt;
    }
    return Membership{select.Text(0), static_cast<int>(select.Integer(1))};
}

// Returns the membership so that the caller can go on to check the rank without another query.
ClanStore::Membership ClanStore::RequireMember(const std::string& playerId, const std::string& clanId) const {
    std::optional<Membership> membership = MembershipOf(playerId);
    if (clanId.empty() || !membership || membership->ClanId != clanId) {
        throw Refused(403, "only members of the clan may do that");
    }
    return *membership;
}

// Members come in the order they joined; rowid settles ties between players who joined in the same
// second.
std::vector<std::string> ClanStore::MemberIds(const std::string& clanId) const {
    Statement select = _context.Data.Prepare("SELECT player FROM clan_members WHERE clan = ? ORDER BY joined, rowid");
    select.Bind(1, clanId);
    std::vector<std::string> ids;
    while (select.Step()) {
        ids.push_back(select.Text(0));
    }
    return ids;
}

int ClanStore::MemberCount(const std::string& clanId) const {
    Statement select = _context.Data.Prepare("SELECT COUNT(*) FROM clan_members WHERE clan = ?");
    select.Bind(1, clanId);
    // COUNT gives one row even for an unknown clan, so the step needs no check and the result is
    // then 0.
    select.Step();
    return static_cast<int>(select.Integer(0));
}

// The player must have no clan, because the insert conflicts with an existing row of that player.
// A former clan has to be left first.
void ClanStore::AddMember(const std::string& clanId, const std::string& playerId, int status) {
    _context.Data.Prepare("INSERT INTO clan_members (player, clan, status, joined) VALUES (?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, clanId)
        .Bind(3, status)
        .Bind(4, _context.Clock.Now())
        .Run();
    // Drops the player's invitations and applications at other clans as well, so that none of them
    // can still be accepted once the player has a clan.
    RemoveAllRequestsOf(playerId);
    SetCardClan(playerId, Find(clanId));
}

// Removes just the row and the clan on the card. Handing over the lead and deleting an emptied
// clan are the work of Leave.
void ClanStore::RemoveMember(const std::string& playerId) {
    _context.Data.Prepare("DELETE FROM clan_members WHERE player = ?").Bind(1, playerId).Run();
    SetCardClan(playerId, std::nullopt);
}

// Does nothing when the player is not in that clan, so a repeated call is harmless to the clan's
// data and posts no second message.
void ClanStore::Leave(ServerRequest& request, const std::string& clanId, const std::string& playerId) {
    std::optional<Membership> membership = MembershipOf(playerId);
    if (!membership || membership->ClanId != clanId) {
        return;
    }
    if (membership->Leads()) {
        HandOverLead(clanId);
    }
    RemoveMember(playerId);
    // When the last member has gone, the clan and its chat go too, and no message is posted or
    // pushed.
    if (MemberCount(clanId) == 0) {
        _chat.Forget(clanId);
        Delete(clanId);
        return;
    }
    Json message = _chat.Post(clanId, ClanChatLog::Leave, playerId, "");
    Json event = {{"Message", message}, {"Member", playerId}};
    Push(request, clanId, event);
    // Push reads the member list after the removal, so the player who left is no longer in it and
    // has to be told separately.
    PushTo(request, playerId, event);
}

// Picks the longest-standing officer, or the longest-standing plain member when there is no
// officer. The comparison in ORDER BY yields 1 for officers and 0 for others, so an officer who
// joined at 50 comes before a member who joined at 10. The old leader's status stays as it is, and
// with nobody else in the clan nothing changes.
void ClanStore::HandOverLead(const std::string& clanId) {
    Statement select = _context.Data.Prepare("SELECT player FROM clan_members WHERE clan = ? AND status != ? "
                                             "ORDER BY status = ? DESC, joined, rowid LIMIT 1");
    select.Bind(1, clanId).Bind(2, static_cast<int>(Admin)).Bind(3, static_cast<int>(Officer));
    if (select.Step()) {
        SetStatus(select.Text(0), Admin);
    }
}

// Checks neither rank nor clan, and leaves a previous leader in place; the caller keeps the clan
// at one leader.
void ClanStore::SetStatus(const std::string& playerId, int status) {
    _context.Data.Prepare("UPDATE clan_members SET status = ? WHERE player = ?")
        .Bind(1, status)
        .Bind(2, playerId)
        .Run();
}

// Asking again adds no second row but renews the time, which moves the request to the front of
// RequestedClans, sorted newest first, and to the back of Applicants, sorted oldest first.
void ClanStore::AddRequest(const std::string& clanId, const std::string& playerId, RequestKind kind) {
    _context.Data
        .Prepare("INSERT INTO clan_requests (clan, player, kind, created) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (clan, player, kind) DO UPDATE SET created = excluded.created")
        .Bind(1, clanId)
        .Bind(2, playerId)
        .Bind(3, static_cast<int>(kind))
        .Bind(4, _context.Clock.Now())
        .Run();
}

bool ClanStore::HasRequest(const std::string& clanId, const std::string& playerId, RequestKind kind) const {
    Statement select = _context.Data.Prepare("SELECT 1 FROM clan_requests WHERE clan = ? AND player = ? AND kind = ?");
    select.Bind(1, clanId).Bind(2, playerId).Bind(3, static_cast<int>(kind));
    return select.Step();
}

// Clears invitation and application alike between this clan and player.
void ClanStore::RemoveRequests(const std::string& clanId, const std::string& playerId) {
    _context.Data.Prepare("DELETE FROM clan_requests WHERE clan = ? AND player = ?")
        .Bind(1, clanId)
        .Bind(2, playerId)
        .Run();
}

void ClanStore::RemoveAllRequestsOf(const std::string& playerId) {
    _context.Data.Prepare("DELETE FROM clan_requests WHERE player = ?").Bind(1, playerId).Run();
}

std::vector<std::string> ClanStore::RequestedClans(const std::string& playerId, RequestKind kind) const {
    Statement select = _context.Data.Prepare(
        "SELECT clan FROM clan_requests WHERE player = ? AND kind = ? ORDER BY created DESC, rowid DESC");
    select.Bind(1, playerId).Bind(2, static_cast<int>(kind));
    std::vector<std::string> clans;
    while (select.Step()) {
        clans.push_back(select.Text(0));
    }
    return clans;
}

// The applicant who has waited longest comes first.
std::vector<std::string> ClanStore::Applicants(const std::string& clanId) const {
    Statement select =
        _context.Data.Prepare("SELECT player FROM clan_requests WHERE clan = ? AND kind = ? ORDER BY created, rowid");
    select.Bind(1, clanId).Bind(2, static_cast<int>(Application));
    std::vector<std::string> players;
    while (select.Step()) {
        players.push_back(select.Text(0));
    }
    return players;
}

// The member count and activity score are not fields of the clan but are queried here, so each
// clan in a list costs two further queries.
Json ClanStore::InfoJson(const Clan& clan) const {
    return {{"Id", clan.Id},
            {"Name", clan.Name},
            {"Description", clan.Description},
            {"Icon", clan.Icon},
            {"Level", clan.Level},
            {"Points", clan.Points},
            {"Members", MemberCount(clan.Id)},
            {"Open", clan.Open},
            {"MinLevel", clan.MinLevel},
            {"Score", clan.Score},
            {"Recruit", clan.Recruit},
            {"ActivityScore", ActivityScore(clan.Id)}};
}

// Integer division gives a whole day number, which changes once a day at the same moment for all
// players.
long long ClanStore::FeeDay() const {
    return _context.Clock.Now() / ServerClock::DaySeconds;
}

// A player without a clan gets a short record with the status None and no counters.
Json ClanStore::MemberJson(const std::string& playerId) const {
    Statement select = _context.Data.Prepare(
        std::string("SELECT ") + MemberColumns +
        ", (SELECT MAX(coins_season) FROM clan_members WHERE clan = m.clan) FROM clan_members m WHERE m.player = ?");
    select.Bind(1, playerId);
    if (!select.Step()) {
        return {{"PlayfabId", playerId}, {"Status", None}};
    }
    // MemberColumns fills columns 0 to 9, so the season from the subquery is column 10. Adding a
    // column there shifts this index.
    return MemberFromRow(select, select.Integer(10));
}

/// The clan's latest contest season, which the members' coin counters are read against, is looked up once.
Json ClanStore::MembersJson(const std::string& clanId) const {
    Statement season = _context.Data.Prepare("SELECT MAX(coins_season) FROM clan_members WHERE clan = ?");
    season.Bind(1, clanId);
    season.Step();
    const long long clanSeason = season.Integer(0);
    Statement select = _context.Data.Prepare(std::string("SELECT ") + MemberColumns +
                                             " FROM clan_members m WHERE m.clan = ? ORDER BY m.joined, m.rowid");
    select.Bind(1, clanId);
    Json members = Json::array();
    while (select.Step()) {
        members.push_back(MemberFromRow(select, clanSeason));
    }
    return members;
}

// Works out the counters as they stand now without writing the row back. With the clan in season
// 7, a member whose row says season 6 and 40 coins is shown with 0 coins, 40 last-season coins and
// last season 6. Once the row itself is in season 7, its own last_coins and last_season are used.
Json ClanStore::MemberFromRow(Statement& select, long long clanSeason) const {
    const long long season = select.Integer(4);
    // The coins of a season that a member has not reported in yet are the last season's.
    const bool current = season == clanSeason;
    const long long coins = current ? select.Integer(3) : 0;
    const long long lastCoins = current ? select.Integer(5) : select.Integer(3);
    const long long lastSeason = current ? select.Integer(6) : season;
    const long long today = FeeDay();
    const long long feeDay = select.Integer(9);
    const long long feeToday = feeDay == today ? select.Integer(7) : 0;
    // The fees move on by day in the same way. On day 100, a row of day 99 with fee_today 5 shows
    // 0 today and 5 yesterday, and a row of day 98 shows 0 for both.
    const long long feeYesterday = feeDay == today ? select.Integer(8) : feeDay == today - 1 ? select.Integer(7) : 0;
    return {{"PlayfabId", select.Text(0)},
            {"Points", select.Integer(2)},
            {"Status", select.Integer(1)},
            {"Loots", Json::array()},
            {"Gifts", Json::array()},
            {"Coins", coins},
            {"LastSeasonCoins", lastCoins},
            {"LastSeasonNumber", lastSeason},
            {"FeeToday", feeToday},
            {"FeeYesterday", feeYesterday},
            {"FeeDay", today}};
}

// Counts the members seen within the last ActivityWindow, its boundary included. The join leaves
// out members who have no row in players.
long long ClanStore::ActivityScore(const std::string& clanId) const {
    Statement select = _context.Data.Prepare("SELECT COUNT(*) FROM clan_members m JOIN players p ON p.id = m.player "
                                             "WHERE m.clan = ? AND p.last_seen >= ?");
    select.Bind(1, clanId).Bind(2, _context.Clock.Now() - ActivityWindow);
    select.Step();
    return select.Integer(0);
}

// The recipients are fixed at the moment of the call, so call it after the membership has changed.
// The list and the event are captured by value because the callback runs after this method has
// returned; the hub is held by reference and must outlive the request.
void ClanStore::Push(ServerRequest& request, const std::string& clanId, const Json& event, const std::string& except) {
    std::vector<std::string> members = MemberIds(clanId);
    std::erase(members, except);
    Hub& hub = _context.Realtime;
    request.AfterCommit.push_back(
        [&hub, members = std::move(members), event] { hub.PushToEach(members, "RefreshClan", event); });
}

void ClanStore::PushTo(ServerRequest& request, const std::string& playerId, const Json& event) {
    Hub& hub = _context.Realtime;
    request.AfterCommit.push_back([&hub, playerId, event] { hub.Push(playerId, "RefreshClan", event); });
}

// Passing no clan blanks the id and name and sets the icon to 0. The card holds copies of the
// clan's name and icon, which Store does not refresh. An unknown player is passed over.
void ClanStore::SetCardClan(const std::string& playerId, const std::optional<Clan>& clan) {
    Statement select = _context.Data.Prepare("SELECT card FROM players WHERE id = ?");
    select.Bind(1, playerId);
    if (!select.Step()) {
        return;
    }
    std::string stored = select.Text(0);
    std::string card = stored;
    // An empty card stays empty, yet the clan column below is still written, so the two are
    // updated independently.
    if (!stored.empty()) {
        Json parsed = PlayerCard::Parse(stored, playerId);
        parsed["Clan"] = {{"Id", clan ? clan->Id : ""},
                          {"Name", clan ? clan->Name : ""},
                          {"Icon", clan ? std::max(0LL, clan->Icon) : 0}};
        card = parsed.dump();
    }
    _context.Data.Prepare("UPDATE players SET card = ?, clan = ? WHERE id = ?")
        .Bind(1, card)
        .Bind(2, clan ? clan->Id : "")
        .Bind(3, playerId)
        .Run();
}

}
