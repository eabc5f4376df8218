/*
 * Serves the clan war to players and to an admin route: it finds or starts a clan's war, applies
 * moves, settles wars that have run out and answers with the map, the season and past results. A
 * request loads a ClanWarBattlefield from clan_wars, changes the copy in memory and writes it back
 * with Store. Get settles ended wars before it answers, which is also when the season's board and
 * the clans' ratings grow. The handlers share _config, which may be absent, so they check it
 * before they start or change a war.
 */
#include "server/ClanWarHandlers.h"

#include "server/HandlerBinding.h"

#include <cmath>
#include <limits>

namespace server {

namespace {

// An empty clan_b marks a war that still waits for an opponent. The state column holds the JSON of
// StateJson, and the indexes serve the lookups by clan and the reading of a war's records by time.
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS clan_wars (
    id INTEGER PRIMARY KEY, season INTEGER NOT NULL, map TEXT NOT NULL, clan_a TEXT NOT NULL, clan_b TEXT NOT NULL,
    created INTEGER NOT NULL, ends INTEGER NOT NULL, score_a INTEGER NOT NULL, score_b INTEGER NOT NULL,
    score_stamp INTEGER NOT NULL, power_a INTEGER NOT NULL, power_b INTEGER NOT NULL, rating_a INTEGER NOT NULL,
    rating_b INTEGER NOT NULL, settled INTEGER NOT NULL, state TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS clan_wars_by_first ON clan_wars (clan_a, created);
CREATE INDEX IF NOT EXISTS clan_wars_by_second ON clan_wars (clan_b, created);
CREATE TABLE IF NOT EXISTS clan_war_records (
    id INTEGER PRIMARY KEY, war INTEGER NOT NULL, player TEXT NOT NULL, opponent TEXT NOT NULL, win INTEGER NOT NULL,
    object INTEGER NOT NULL, points INTEGER NOT NULL, stamp INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS clan_war_records_by_war ON clan_war_records (war, stamp);
)sql";

constexpr const char* ConfigSetting = "clanwar.config";
// Load reads these columns by position from 0 and Store binds them in the same order from 1, so a
// new column has to be added in all three places.
constexpr const char* WarColumns = "id, season, map, clan_a, clan_b, created, ends, score_a, score_b, score_stamp, "
                                   "power_a, power_b, rating_a, rating_b, settled, state";
constexpr long long MostPower = 1'000'000'000'000'000LL;

// Each season has its own board in the scores table, where the clan's id stands in the player
// column.
std::string BoardOf(long long season) {
    return "ClanWar-" + std::to_string(season);
}

double BossDamage(const Json& body) {
    // To Move, 0 means that no boss was fought. A share above 1 passes here, since HitBoss cuts it
    // to the health that is left.
    if (!body.contains("BossHp")) {
        return 0;
    }
    const Json& value = body["BossHp"];
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
        throw BadRequest("BossHp must be a share of 0 or more");
    }
    return value.get<double>();
}

/// An object or a place of the map as a body names it; a number beyond an int would wrap onto one that exists.
int MapIndex(const Json& body, std::string_view key) {
    // Unchecked, 4294967296 would become 0. Negative numbers pass, because MoveTo reads Object -1
    // with a negative Point as a battle off the map; Move refuses the others.
    return static_cast<int>(
        Field::Bounded(body, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}

ClanWarHandlers::ClanWarHandlers(ServerContext context, const std::filesystem::path& configFile)
    : _context(context), _clans(context) {
    _context.Data.Execute(Tables);
    // A configuration set through AdminClanWar is kept in the settings and goes before the file
    // from then on. A stored one that breaks a rule throws here, while a missing or broken file
    // leaves _config empty.
    if (std::optional<std::string> stored = _context.Data.Setting(ConfigSetting)) {
        _config = ClanWarConfigFile::FromJson(Json::parse(*stored));
    } else {
        _config = ClanWarConfigFile::Read(configFile);
    }
}

void ClanWarHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "clanwar/get", Access::Player, Bind(this, &ClanWarHandlers::Get));
    router.Add("POST", "clanwar/moveto", Access::Player, Bind(this, &ClanWarHandlers::MoveTo));
    router.Add("POST", "clanwar/getrecords", Access::Player, Bind(this, &ClanWarHandlers::GetRecords));
    router.Add("POST", "admin/clanwar", Access::Loopback, Bind(this, &ClanWarHandlers::AdminClanWar));
}

long long ClanWarHandlers::SeasonAt(long long now) {
    // The first SeasonLength seconds from SeasonEpoch on are season 0, and the second after them
    // opens season 1.
    return now < SeasonEpoch ? 0 : (now - SeasonEpoch) / SeasonLength;
}

/// "ReadOnly" only looks: it neither pairs the clan nor starts a war.
ServerReply ClanWarHandlers::Get(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const long long askedSeason = Field::Integer(body, "Season");
    const long long since = Field::Integer(body, "Timestamp");
    const long long power = std::clamp(Field::Integer(body, "Power"), 0LL, MostPower);
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId);
    // Comes before Completed, so that a war that has just run out can already be among the results
    // of this answer.
    SettleEnded();
    // Without a clan or a configuration the answer has no map, but it still tells the season and
    // the clan's past wars.
    if (!mine || !_config) {
        const std::string clanId = mine ? mine->ClanId : "";
        return ServerReply::FromJson(Answer(std::nullopt, Completed(clanId, since), clanId, askedSeason));
    }
    std::optional<Json> map;
    if (Field::Flag(body, "ReadOnly")) {
        if (std::optional<ClanWarBattlefield> war = RunningWarOf(mine->ClanId)) {
            map = war->DataJson(ClanWarBattlefield::None, 0);
        }
    } else {
        int event = ClanWarBattlefield::None;
        ClanWarBattlefield war = EnterWar(mine->ClanId, power, event);
        map = war.DataJson(event, 0);
    }
    return ServerReply::FromJson(Answer(map, Completed(mine->ClanId, since), mine->ClanId, askedSeason));
}

ServerReply ClanWarHandlers::MoveTo(ServerRequest& request) {
    const Json& body = request.JsonBody();
    ClanStore::RefuseOtherPlayer(body, "PlayerId", request.PlayerId);
    std::string clanId;
    std::optional<ClanWarBattlefield> found = WarOfMember(request.PlayerId, clanId);
    if (!found || !_config) {
        throw Refused(409, "no war of your clan is running");
    }
    ClanWarBattlefield& war = *found;
    const int side = clanId == war.ClanA ? ClanWarBattlefield::My : ClanWarBattlefield::Opponent;
    const int object = MapIndex(body, "Object");
    const int place = MapIndex(body, "Point");
    const bool win = Field::Flag(body, "Win");
    const long long now = _context.Clock.Now();
    // What was earned so far must be added under the old holdings, before the move changes them.
    war.RollScores(now);
    ClanWarBattlefield::Outcome outcome = object == -1 && place < 0 ? war.BeatEndless(*_config, win)
                                                                    : war.Move(*_config, request.PlayerId, side, object,
                                                                               place, win, BossDamage(body), now);
    // Only the outcome tells whether a battle was fought, so the limit is checked after the move.
    // Throwing here drops the changed war, which has not been stored yet. Walking onto a free
    // place is not limited.
    if (outcome.Attack && AttacksToday(war, request.PlayerId) >= MostAttacksADay) {
        throw Refused(409, "no more attacks today");
    }
    war.AddScore(side, outcome.Points);
    if (outcome.Attack) {
        Record(war, request.PlayerId, outcome, win, object);
    }
    Store(war);
    Json map = war.DataJson(outcome.Event, outcome.EventData);
    return ServerReply::FromJson(Answer(map, Json::array(), clanId, Field::Integer(body, "Season")));
}

ServerReply ClanWarHandlers::GetRecords(ServerRequest& request) {
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId);
    // The latest war counts even after its end, so its records can be read until the clan enters
    // another.
    std::optional<ClanWarBattlefield> war = mine ? LatestWarOf(mine->ClanId) : std::nullopt;
    return ServerReply::FromJson({{"Records", war ? RecordsOf(war->Id) : Json::array()}});
}

/// {"Config": {...}} takes a configuration of the file's form; {"ClanId", "Against"} starts a war of two clans now;
/// {"ClanId", "End": true} ends the clan's war now; {"Seat": {"Player", "Object", "Point"}} puts a member on a place.
/// For tests and scenarios, from this machine only.
ServerReply ClanWarHandlers::AdminClanWar(ServerRequest& request) {
    const Json& body = request.JsonBody();
    // FromJson throws before anything is assigned or saved, so a broken configuration replaces
    // neither the one in use nor the stored one. The same body may go on to seat a player or start
    // a war under the new values.
    if (body.contains("Config")) {
        _config = ClanWarConfigFile::FromJson(body["Config"]);
        _context.Data.SetSetting(ConfigSetting, body["Config"].dump());
    }
    if (body.contains("Seat")) {
        return ServerReply::FromJson(Seat(body["Seat"]));
    }
    const std::string clanId = Field::Text(body, "ClanId");
    if (clanId.empty()) {
        return ServerReply::FromJson(Json::object());
    }
    _clans.Existing(clanId);
    if (!_config) {
        throw Refused(409, "the clan war has no configuration");
    }
    const std::string against = Field::Text(body, "Against");
    if (against == clanId) {
        throw BadRequest("a clan does not fight itself");
    }
    // Both clans are freed first, since a clan is meant to be in one running war at a time.
    // Setting Ends to now makes Settle count points up to this moment. If the two are fighting
    // each other, the first round settles their war and the second finds none.
    for (const std::string& clan : {clanId, against}) {
        if (std::optional<ClanWarBattlefield> running = clan.empty() ? std::nullopt : RunningWarOf(clan)) {
            running->Ends = _context.Clock.Now();
            Settle(*running);
        }
    }
    if (against.empty()) {
        return ServerReply::FromJson(Json::object());
    }
    // Read after the settling, so that the rating includes what a war just ended has brought.
    const ClanStore::Clan opponent = _clans.Existing(against);
    // StartWar stores the war as a waiting one; the Store below replaces that row with the
    // opponent filled in.
    ClanWarBattlefield war = StartWar(clanId, 0);
    war.ClanB = against;
    war.RatingB = opponent.Score;
    Store(war);
    return ServerReply::FromJson(war.DataJson(ClanWarBattlefield::Join, 0));
}

/// Puts a clan's member on a place of the war that the clan is in, or enters the clan into the war of its season,
/// as the member's own game would by winning that place.
Json ClanWarHandlers::Seat(const Json& seat) {
    const std::string player = Field::Text(seat, "Player");
    const std::optional<ClanStore::Membership> membership = _clans.MembershipOf(player);
    if (!membership) {
        throw BadRequest("Player must name a member of a clan");
    }
    if (!_config) {
        throw Refused(409, "the clan war has no configuration");
    }
    const int object = MapIndex(seat, "Object");
    const int place = MapIndex(seat, "Point");
    int event = ClanWarBattlefield::None;
    ClanWarBattlefield war = EnterWar(membership->ClanId, 0, event);
    const int side = membership->ClanId == war.ClanA ? ClanWarBattlefield::My : ClanWarBattlefield::Opponent;
    const long long now = _context.Clock.Now();
    war.RollScores(now);
    // The place is taken as by a won battle, but the outcome is dropped: there are no points, no
    // record and nothing towards the day's limit.
    war.Move(*_config, player, side, object, place, true, 0, now);
    Store(war);
    return war.DataJson(event, 0);
}

std::optional<ClanWarBattlefield> ClanWarHandlers::Load(long long warId) const {
    Statement select = _context.Data.Prepare(std::string("SELECT ") + WarColumns + " FROM clan_wars WHERE id = ?");
    select.Bind(1, warId);
    if (!select.Step()) {
        return std::nullopt;
    }
    ClanWarBattlefield war;
    war.Id = select.Integer(0);
    war.Season = select.Integer(1);
    war.MapName = select.Text(2);
    war.ClanA = select.Text(3);
    war.ClanB = select.Text(4);
    war.Created = select.Integer(5);
    war.Ends = select.Integer(6);
    war.ScoreA = select.Integer(7);
    war.ScoreB = select.Integer(8);
    war.ScoreStamp = select.Integer(9);
    war.PowerA = select.Integer(10);
    war.PowerB = select.Integer(11);
    war.RatingA = select.Integer(12);
    war.RatingB = select.Integer(13);
    war.Settled = select.Integer(14) != 0;
    war.ReadState(Json::parse(select.Text(15)));
    return war;
}

// A known id replaces the whole row, so this serves new wars and changed ones alike. The war must
// be complete, as a field left unset would overwrite the stored value.
void ClanWarHandlers::Store(const ClanWarBattlefield& war) {
    _context.Data
        .Prepare(std::string("INSERT OR REPLACE INTO clan_wars (") + WarColumns +
                 ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, war.Id)
        .Bind(2, war.Season)
        .Bind(3, war.MapName)
        .Bind(4, war.ClanA)
        .Bind(5, war.ClanB)
        .Bind(6, war.Created)
        .Bind(7, war.Ends)
        .Bind(8, war.ScoreA)
        .Bind(9, war.ScoreB)
        .Bind(10, war.ScoreStamp)
        .Bind(11, war.PowerA)
        .Bind(12, war.PowerB)
        .Bind(13, war.RatingA)
        .Bind(14, war.RatingB)
        .Bind(15, war.Settled ? 1 : 0)
        .Bind(16, war.StateJson().dump())
        .Run();
}

// The aggregate gives a row even for an empty table, so the first id is 1. The id is not reserved:
// until the war is stored, another call returns the same number.
long long ClanWarHandlers::NextWarId() const {
    Statement select = _context.Data.Prepare("SELECT COALESCE(MAX(id), 0) + 1 FROM clan_wars");
    select.Step();
    return select.Integer(0);
}

// A war past its end no longer counts as running, even before it is settled. A war that still
// waits for an opponent does count.
std::optional<ClanWarBattlefield> ClanWarHandlers::RunningWarOf(const std::string& clanId) const {
    Statement select = _context.Data.Prepare("SELECT id FROM clan_wars WHERE (clan_a = ?1 OR clan_b = ?1) AND "
                                             "settled = 0 AND ends > ?2 ORDER BY created DESC, id DESC LIMIT 1");
    select.Bind(1, clanId).Bind(2, _context.Clock.Now());
    if (!select.Step()) {
        return std::nullopt;
    }
    return Load(select.Integer(0));
}

std::optional<ClanWarBattlefield> ClanWarHandlers::LatestWarOf(const std::string& clanId) const {
    Statement select = _context.Data.Prepare(
        "SELECT id FROM clan_wars WHERE clan_a = ?1 OR clan_b = ?1 ORDER BY created DESC, id DESC LIMIT 1");
    select.Bind(1, clanId);
    if (!select.Step()) {
        return std::nullopt;
    }
    return Load(select.Integer(0));
}

std::optional<ClanWarBattlefield> ClanWarHandlers::WarOfMember(const std::string& playerId, std::string& clanId) const {
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(playerId);
    if (!mine) {
        return std::nullopt;
    }
    clanId = mine->ClanId;
    return RunningWarOf(clanId);
}

/// A waiting war is joined while at least half of it is left.
ClanWarBattlefield ClanWarHandlers::EnterWar(const std::string& clanId, long long power, int& event) {
    const ClanStore::Clan clan = _clans.Existing(clanId);
    // A clan that is already in a war, even a waiting one, stays in it and only its power is
    // brought up to date. This keeps it from starting a second war beside the first.
    if (std::optional<ClanWarBattlefield> running = RunningWarOf(clanId)) {
        (running->ClanA == clanId ? running->PowerA : running->PowerB) = power;
        Store(*running);
        event = ClanWarBattlefield::None;
        return *running;
    }
    const long long now = _context.Clock.Now();
    Statement select = _context.Data.Prepare("SELECT id FROM clan_wars WHERE clan_b = '' AND clan_a != ? AND "
                                             "season = ? AND settled = 0 AND ends > ? ORDER BY created, id");
    // With a Duration of 7200, a waiting war of this season needs more than 3600 seconds left. The
    // oldest is tried first.
    select.Bind(1, clanId).Bind(2, SeasonAt(now)).Bind(3, now + _config->Duration / 2);
    // The ids are collected first, so that Store does not write to clan_wars while this select is
    // still walking it.
    std::vector<long long> waiting;
    while (select.Step()) {
        waiting.push_back(select.Integer(0));
    }
    for (long long warId : waiting) {
        ClanWarBattlefield war = *Load(warId);
        if (MayMeet(clanId, war)) {
            war.RollScores(now);
            war.ClanB = clanId;
            war.PowerB = power;
            war.RatingB = clan.Score;
            Store(war);
            event = ClanWarBattlefield::Join;
            return war;
        }
    }
    event = ClanWarBattlefield::Create;
    return StartWar(clanId, power);
}

/// Near on the season's board, and not one of the clan's last opponents.
bool ClanWarHandlers::MayMeet(const std::string& clanId, const ClanWarBattlefield& waiting) const {
    // A clan that is not on the board yet stands after the last one. On a board of 10 clans it is
    // at 10, so its distance to the clan at 7 is 3.
    const long long distance = std::llabs(PlaceOn(waiting.Season, clanId) - PlaceOn(waiting.Season, waiting.ClanA));
    if (distance > _config->MaxLeaderboardDistance) {
        return false;
    }
    // Wars that never found an opponent do not use up the count. A MatchCooldownCount of 0 gives
    // LIMIT 0 and so no cooldown.
    Statement select = _context.Data.Prepare("SELECT clan_a, clan_b FROM clan_wars WHERE (clan_a = ?1 OR clan_b = ?1) "
                                             "AND clan_b != '' ORDER BY created DESC, id DESC LIMIT ?2");
    select.Bind(1, clanId).Bind(2, _config->MatchCooldownCount);
    while (select.Step()) {
        // The waiting clan may have been on either side of the earlier war. It must not be the
        // asking clan itself, which would match every row; EnterWar's select leaves that one out.
        if (select.Text(0) == waiting.ClanA || select.Text(1) == waiting.ClanA) {
            return false;
        }
    }
    return true;
}

ClanWarBattlefield ClanWarHandlers::StartWar(const std::string& clanId, long long power) {
    const long long id = NextWarId();
    // The maps take turns by id: with 3 maps, war 7 gets the one at index 1.
    const ClanWarConfigFile::Map& map = _config->Maps[static_cast<std::size_t>(id) % _config->Maps.size()];
    const long long now = _context.Clock.Now();
    ClanWarBattlefield war = ClanWarBattlefield::Start(*_config, map, clanId, id, SeasonAt(now), now);
    war.PowerA = power;
    war.RatingA = _clans.Existing(clanId).Score;
    Store(war);
    return war;
}

void ClanWarHandlers::SettleEnded() {
    // This is the counterpart of the condition in RunningWarOf: an unsettled war is either still
    // running or due here.
    Statement select = _context.Data.Prepare("SELECT id FROM clan_wars WHERE settled = 0 AND ends <= ? ORDER BY id");
    select.Bind(1, _context.Clock.Now());
    std::vector<long long> ended;
    while (select.Step()) {
        ended.push_back(select.Integer(0));
    }
    for (long long warId : ended) {
        ClanWarBattlefield war = *Load(warId);
        Settle(war);
    }
}

/// A side wins with more than no points and at least as many as the other side.
void ClanWarHandlers::Settle(ClanWarBattlefield& war) {
    // Without a configuration the points for a win are unknown, so the war stays unsettled and a
    // later call takes it up again.
    if (!_config) {
        return;
    }
    war.RollScores(war.Ends);
    // At 120 to 120 both sides win, at 0 to 0 neither does. A clan that never met an opponent wins
    // with any points of its own.
    const bool firstWon = war.ScoreA > 0 && war.ScoreA >= war.ScoreB;
    const bool secondWon = !war.ClanB.empty() && war.ScoreB > 0 && war.ScoreB >= war.ScoreA;
    // The board gets the war's points and the bonus for a win, while the clan's Score further down
    // gets the bonus alone. With 120 points and a bonus of 50, the board rises by 170 and Score by
    // 50.
    AddToBoard(war.Season, war.ClanA, war.ScoreA + (firstWon ? _config->WinWarPoints : 0));
    if (!war.ClanB.empty()) {
        AddToBoard(war.Season, war.ClanB, war.ScoreB + (secondWon ? _config->WinWarPoints : 0));
    }
    for (const auto& [clanId, won] : {std::pair{war.ClanA, firstWon}, std::pair{war.ClanB, secondWon}}) {
        // secondWon is false without a second clan, so an empty id is not looked up. A winner that
        // Find does not know is passed over.
        std::optional<ClanStore::Clan> clan = won ? _clans.Find(clanId) : std::nullopt;
        if (clan) {
            clan->Score += _config->WinWarPoints;
            _clans.Store(*clan);
        }
    }
    // This mark keeps SettleEnded from adding the same war to the board again.
    war.Settled = true;
    Store(war);
}

void ClanWarHandlers::AddToBoard(long long season, const std::string& clanId, long long points) {
    // The first entry makes the row, even with 0 points, and later ones add to it. The time moves
    // along, and PlaceOn uses it to order equal scores.
    _context.Data
        .Prepare("INSERT INTO scores (board, player, score, updated) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (board, player) DO UPDATE SET score = score + excluded.score, updated = excluded.updated")
        .Bind(1, BoardOf(season))
        .Bind(2, clanId)
        .Bind(3, points)
        .Bind(4, _context.Clock.Now())
        .Run();
}

// Counts the clans ahead, so the best one is at 0. Equal scores are ordered by the earlier update
// and then by the smaller id, so no two listed clans share a place. With A at 300, B at 200
// updated at 50 and C at 200 updated at 40, B is at 2.
long long ClanWarHandlers::PlaceOn(long long season, const std::string& clanId) const {
    Statement own = _context.Data.Prepare("SELECT score, updated FROM scores WHERE board = ? AND player = ?");
    own.Bind(1, BoardOf(season)).Bind(2, clanId);
    if (!own.Step()) {
        Statement count = _context.Data.Prepare("SELECT COUNT(*) FROM scores WHERE board = ?");
        count.Bind(1, BoardOf(season));
        count.Step();
        return count.Integer(0);
    }
    Statement above = _context.Data.Prepare(
        "SELECT COUNT(*) FROM scores WHERE board = ?1 AND (score > ?2 OR (score = ?2 AND (updated < ?3 OR "
        "(updated = ?3 AND player < ?4))))");
    above.Bind(1, BoardOf(season)).Bind(2, own.Integer(0)).Bind(3, own.Integer(1)).Bind(4, clanId);
    above.Step();
    return above.Integer(0);
}

void ClanWarHandlers::Record(const ClanWarBattlefield& war, const std::string& player,
                             const ClanWarBattlefield::Outcome& outcome, bool win, int object) {
    // A hit on a boss is recorded as won whatever win says. The opponent is empty when no hero was
    // fought, and the object is -1 for a battle off the map.
    _context.Data
        .Prepare("INSERT INTO clan_war_records (war, player, opponent, win, object, points, stamp) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, war.Id)
        .Bind(2, player)
        .Bind(3, outcome.Opponent)
        .Bind(4, win || outcome.Event == ClanWarBattlefield::Boss ? 1 : 0)
        .Bind(5, object)
        .Bind(6, outcome.Points)
        .Bind(7, _context.Clock.Now())
        .Run();
}

int ClanWarHandlers::AttacksToday(const ClanWarBattlefield& war, const std::string& player) const {
    Statement select =
        _context.Data.Prepare("SELECT COUNT(*) FROM clan_war_records WHERE war = ? AND player = ? AND stamp > ?");
    // The day is a sliding window that ends now, not a calendar day. Lost battles count, but
    // battles in other wars do not.
    select.Bind(1, war.Id).Bind(2, player).Bind(3, _context.Clock.Now() - ServerClock::DaySeconds);
    select.Step();
    return static_cast<int>(select.Integer(0));
}

Json ClanWarHandlers::RecordsOf(long long warId) const {
    // The inner select picks the newest records and the outer one puts them oldest first: of the
    // stamps 10, 20 and 30 with a limit of two, the answer is 20 and 30.
    Statement select = _context.Data.Prepare(
        "SELECT player, opponent, win, object, points, stamp FROM ("
        "SELECT * FROM clan_war_records WHERE war = ? ORDER BY stamp DESC, id DESC LIMIT ?) ORDER BY stamp, id");
    select.Bind(1, warId).Bind(2, MostRecordsAnswered);
    Json records = Json::array();
    while (select.Step()) {
        records.push_back({{"Player", select.Text(0)},
                           {"Opponent", select.Text(1)},
                           {"Win", select.Integer(2) != 0},
                           {"ObjectId", select.Integer(3)},
                           {"Points", select.Integer(4)},
                           {"Timestamp", select.Integer(5)}});
    }
    return records;
}

Json ClanWarHandlers::SeasonJson(long long season) const {
    // The reverse of SeasonAt; the end of one season is the start of the next.
    const long long start = SeasonEpoch + season * SeasonLength;
    return {{"Season", season}, {"Basket", -1}, {"StartTime", start}, {"EndTime", start + SeasonLength}};
}

/// The clan's place on the board of an earlier season that the game last knew.
Json ClanWarHandlers::SeasonEndResult(const std::string& clanId, long long season) const {
    Json none = {{"Season", -1}, {"Place", -1}, {"Score", 0}, {"Bucket", 0}};
    // The present season is left out because its board can still change.
    if (clanId.empty() || season < 0 || season >= SeasonAt(_context.Clock.Now())) {
        return none;
    }
    Statement own = _context.Data.Prepare("SELECT score FROM scores WHERE board = ? AND player = ?");
    own.Bind(1, BoardOf(season)).Bind(2, clanId);
    if (!own.Step()) {
        return none;
    }
    return {{"Season", season}, {"Place", PlaceOn(season, clanId)}, {"Score", own.Integer(0)}, {"Bucket", 0}};
}

/// The wars of the clan that were settled after the given time, with their attacks.
Json ClanWarHandlers::Completed(const std::string& clanId, long long since) const {
    Json completed = Json::array();
    // An empty id would match the clan_b of every war that never found an opponent.
    if (clanId.empty()) {
        return completed;
    }
    Statement select = _context.Data.Prepare("SELECT id FROM clan_wars WHERE (clan_a = ?1 OR clan_b = ?1) AND "
                                             "settled = 1 AND ends > ?2 ORDER BY ends DESC, id DESC LIMIT ?3");
    select.Bind(1, clanId).Bind(2, since).Bind(3, MostCompletedAnswered);
    std::vector<long long> ids;
    while (select.Step()) {
        ids.push_back(select.Integer(0));
    }
    for (long long warId : ids) {
        Json data = Load(warId)->DataJson(ClanWarBattlefield::None, 0);
        // Replaces the empty list that DataJson puts under this key.
        data["Records"] = RecordsOf(warId);
        completed.push_back(data);
    }
    return completed;
}

Json ClanWarHandlers::Answer(const std::optional<Json>& map, const Json& completed, const std::string& clanId,
                             long long askedSeason) const {
    const long long now = _context.Clock.Now();
    Json answer = {{"Completed", completed},
                   {"Timestamp", now},
                   {"Season", SeasonJson(SeasonAt(now))},
                   {"SeasonEndResult", SeasonEndResult(clanId, askedSeason)}};
    // Without a war to show, the member is left out rather than sent as null.
    if (map) {
        answer["Map"] = *map;
    }
    return answer;
}

}
