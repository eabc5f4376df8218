/*
 * Plays a clan war in memory: it sets up the map, judges each move, keeps both scores running and
 * turns the war into JSON and back. Points lists the boss places and the places heroes have taken;
 * PointAt supplies the default for the rest, while Put and Vacate change the list. Scores follow
 * from who holds what, so RollScores has to run before a move changes the holdings. The bosses are
 * the last objects in Places and are fought through HitBoss.
 */
#include "server/ClanWarBattlefield.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace server {

namespace {

constexpr double SecondsPerHour = 3600.0;

}

ClanWarBattlefield ClanWarBattlefield::Start(const ClanWarConfigFile& config, const ClanWarConfigFile::Map& map,
                                             const std::string& clanId, long long id, long long season, long long now) {
    ClanWarBattlefield war;
    war.Id = id;
    war.Season = season;
    war.MapName = map.Name;
    war.ClanA = clanId;
    war.Created = now;
    war.Ends = now + config.Duration;
    war.ScoreStamp = now;
    war.Places = map.Objects;
    war.BossCount = map.BossCount;
    // The id is the seed for the values of all objects. They are kept in the state and are not
    // drawn again when the war is loaded.
    std::mt19937 draw(static_cast<std::uint32_t>(id));
    std::uniform_int_distribution<long long> capture(config.MinPointsForCapture, config.MaxPointsForCapture);
    // Boss places are listed from the start with HP 0, because HP there counts damage taken and
    // the default of 1 would read as a beaten boss. With Places {3, 5, 2} and one boss, objects 0
    // and 1 get a drawn value, and object 2 gets 0 and two listed points.
    for (int object = 0; object < war.ObjectCount(); ++object) {
        war.PointsForCapture.push_back(war.IsBoss(object) ? 0 : capture(draw));
        for (int place = 0; war.IsBoss(object) && place < war.Places[object]; ++place) {
            war.Points.push_back({place, object, Empty, "", 0});
        }
    }
    war.Bosses.assign(war.BossCount, 0);
    return war;
}

// Starts from a zombie on every place and takes one off for each listed point that is something
// else. With three places, one vacated and two unlisted, two zombies remain and the answer is
// Zombie. A side holds the object only with every place; one place of three gives Mixed.
int ClanWarBattlefield::ObjectStatus(int object) const {
    int mine = 0;
    int theirs = 0;
    int zombies = Places[object];
    for (const Point& point : Points) {
        if (point.ObjectId != object) {
            continue;
        }
        mine += point.Status == My ? 1 : 0;
        theirs += point.Status == Opponent ? 1 : 0;
        zombies -= point.Status == Zombie ? 0 : 1;
    }
    if (mine == Places[object]) {
        return My;
    }
    if (theirs == Places[object]) {
        return Opponent;
    }
    if (mine == 0 && theirs == 0) {
        return zombies > 0 ? Zombie : Empty;
    }
    return Mixed;
}

std::vector<int> ClanWarBattlefield::ObjectStatuses() const {
    std::vector<int> statuses;
    for (int object = 0; object < ObjectCount(); ++object) {
        statuses.push_back(ObjectStatus(object));
    }
    return statuses;
}

double ClanWarBattlefield::Accrual(int side) const {
    long long perHour = 0;
    for (int object = 0; object < ObjectCount(); ++object) {
        if (!IsBoss(object) && ObjectStatus(object) == side) {
            perHour += PointsForCapture[object];
        }
    }
    return static_cast<double>(perHour) / SecondsPerHour;
}

// The present holdings are applied to the whole stretch since ScoreStamp, so this must run before
// places change hands. Objects worth 7200 an hour add 60 in 30 seconds. A second call at the same
// time adds nothing.
void ClanWarBattlefield::RollScores(long long now) {
    const long long until = std::min(now, Ends);
    if (until <= ScoreStamp) {
        return;
    }
    const double seconds = static_cast<double>(until - ScoreStamp);
    ScoreA += static_cast<long long>(std::floor(Accrual(My) * seconds));
    ScoreB += static_cast<long long>(std::floor(Accrual(Opponent) * seconds));
    ScoreStamp = until;
}

void ClanWarBattlefield::AddScore(int side, long long points) {
    (side == My ? ScoreA : ScoreB) += points;
}

ClanWarBattlefield::Point ClanWarBattlefield::PointAt(int object, int id) const {
    for (const Point& point : Points) {
        if (point.ObjectId == object && point.Id == id) {
            return point;
        }
    }
    return {id, object, IsBoss(object) ? Empty : Zombie, "", IsBoss(object) ? 0.0 : 1.0};
}

std::optional<ClanWarBattlefield::Point> ClanWarBattlefield::PointOf(const std::string& player) const {
    for (const Point& point : Points) {
        if (point.Player == player) {
            return point;
        }
    }
    return std::nullopt;
}

// Keeps at most one point for each place, which the counts in ObjectStatus depend on.
void ClanWarBattlefield::Put(const Point& point) {
    for (Point& listed : Points) {
        if (listed.ObjectId == point.ObjectId && listed.Id == point.Id) {
            listed = point;
            return;
        }
    }
    Points.push_back(point);
}

// A place left behind becomes Empty and stays listed, so no zombie returns to it and the next hero
// walks in without a battle.
void ClanWarBattlefield::Vacate(const std::string& player) {
    for (Point& point : Points) {
        if (point.Player == player) {
            // The damage a hero did to a boss stays with the place when the hero moves on.
            point = {point.Id, point.ObjectId, Empty, "", IsBoss(point.ObjectId) ? point.HP : 1.0};
        }
    }
}

ClanWarBattlefield::Outcome ClanWarBattlefield::BeatEndless(const ClanWarConfigFile& config, bool win) const {
    Outcome outcome;
    outcome.Attack = true;
    outcome.Points = win ? config.PointToKillZombie : 0;
    return outcome;
}

ClanWarBattlefield::Outcome ClanWarBattlefield::Move(const ClanWarConfigFile& config, const std::string& player,
                                                     int side, int object, int id, bool win, double bossDamage,
                                                     long long now) {
    // ObjectStatus and the boss code index by object without a check of their own, so this comes
    // first.
    if (object < 0 || object >= ObjectCount() || id < 0 || id >= Places[object]) {
        throw BadRequest("no such place on the map");
    }
    if (bossDamage > 0) {
        return HitBoss(config, player, object, id, bossDamage, now);
    }
    const Point target = PointAt(object, id);
    const int before = ObjectStatus(object);
    Outcome outcome;
    if (target.Player == player) {
        // A boss battle that took nothing reports the hero's own place: nothing changes.
        return outcome;
    }
    if (target.Status == side) {
        throw Refused(409, "your side holds that place");
    }
    // A free place is taken without a battle: win is ignored, no points are earned and Attack
    // stays false.
    if (target.Status == Empty) {
        Vacate(player);
        Put({id, object, side, player, target.HP});
        return outcome;
    }
    outcome.Attack = true;
    outcome.Opponent = target.Player;
    // A lost battle leaves the hero where he stood. On a boss, target.HP passes the damage done
    // from that place on to its new holder.
    if (win) {
        outcome.Points = target.Player.empty() ? config.PointToKillZombie : config.PointToKillHero;
        Vacate(player);
        Put({id, object, side, player, target.HP});
    }
    // Only the win that completes the object reports Capture. With two of three places held,
    // winning the third does so, unless the hero came from one of those two, which Vacate has just
    // emptied.
    if (!IsBoss(object) && before != side && ObjectStatus(object) == side) {
        outcome.Event = Capture;
        outcome.EventData = PointsForCapture[object];
    }
    return outcome;
}

/// Only a hero who stands on the boss fights it; the boss's health that the clans share runs out at one.
ClanWarBattlefield::Outcome ClanWarBattlefield::HitBoss(const ClanWarConfigFile& config, const std::string& player,
                                                        int object, int id, double damage, long long now) {
    const Point standing = PointAt(object, id);
    if (!IsBoss(object) || standing.Player != player) {
        throw Refused(409, "fight a boss from your own place on it");
    }
    // Bosses counts from the first boss object: of 5 objects with 2 bosses, object 4 is boss 1.
    const int boss = object - (ObjectCount() - BossCount);
    if (Bosses[boss] > now) {
        throw Refused(409, "the boss has not come back yet");
    }
    double taken = 0;
    for (const Point& point : Points) {
        taken += point.ObjectId == object && point.Status != Zombie ? point.HP : 0.0;
    }
    // Damage beyond the health that is left is cut off: with 0.5 taken, a hit of 0.75 deals 0.5
    // and earns 50 times PointToDamageBoss. Parts of a percent earn nothing, so 0.129 counts as
    // 12.
    const double dealt = std::clamp(damage, 0.0, std::max(0.0, 1.0 - taken));
    Outcome outcome;
    outcome.Attack = true;
    outcome.Points = static_cast<long long>(dealt * 100) * config.PointToDamageBoss;
    outcome.Event = Boss;
    outcome.EventData = static_cast<long long>(dealt * 100);
    Point hitter = standing;
    hitter.HP += dealt;
    Put(hitter);
    // Shares added up as doubles may stop just short of 1, so the boss falls from 0.9999 on.
    if (taken + dealt < 1.0 - KillSlack) {
        return outcome;
    }
    outcome.Points += config.PointToKillBoss;
    Bosses[boss] = now + config.BossRespawnTime;
    // Gives the boss full health for its next life, while the heroes keep their places. It follows
    // Put so that the last hit is cleared too.
    for (Point& point : Points) {
        point.HP = point.ObjectId == object ? 0.0 : point.HP;
    }
    return outcome;
}

// Each point is stored as a bare array that ReadState reads back by index; another order would
// misread the wars already stored.
Json ClanWarBattlefield::StateJson() const {
    Json points = Json::array();
    for (const Point& point : Points) {
        points.push_back({point.Id, point.ObjectId, point.Status, point.Player, point.HP});
    }
    return {{"Places", Places},
            {"BossCount", BossCount},
            {"Capture", PointsForCapture},
            {"Points", points},
            {"Bosses", Bosses}};
}

void ClanWarBattlefield::ReadState(const Json& state) {
    Places = state.at("Places").get<std::vector<int>>();
    BossCount = state.at("BossCount").get<int>();
    PointsForCapture = state.at("Capture").get<std::vector<long long>>();
    Bosses = state.at("Bosses").get<std::vector<long long>>();
    Points.clear();
    for (const Json& point : state.at("Points")) {
        Points.push_back({point[0].get<int>(), point[1].get<int>(), point[2].get<int>(), point[3].get<std::string>(),
                          point[4].get<double>()});
    }
}

Json ClanWarBattlefield::DataJson(int event, long long eventData) const {
    Json points = Json::array();
    for (const Point& point : Points) {
        points.push_back({{"Id", point.Id},
                          {"ObjectId", point.ObjectId},
                          {"Status", point.Status},
                          {"Player", point.Player},
                          {"HP", point.HP}});
    }
    // A settled war sends a rate of 0, because its score no longer grows.
    const bool running = !Settled;
    return {{"Id", Id},
            {"Name", MapName},
            {"Objects", ObjectStatuses()},
            {"PointsForCapture", PointsForCapture},
            {"Points", points},
            {"PointsCountInObjectById", Places},
            {"Top", Json::array()},
            {"Board", Json::array()},
            {"Records", Json::array()},
            {"ClandId", ClanA},
            {"OpponentClanId", ClanB},
            {"Score", ScoreA},
            {"OpponentScore", ScoreB},
            {"Timestamp", Ends},
            {"ScoreAcc", running ? Accrual(My) : 0.0},
            {"OpponentScoreAcc", running ? Accrual(Opponent) : 0.0},
            {"ScoreTimestamp", ScoreStamp},
            {"Bosses", Bosses},
            {"MaxLevel", 0},
            {"Power", std::min<long long>(PowerA, std::numeric_limits<std::int32_t>::max())},
            {"Rating", RatingA},
            {"Basket", -1},
            {"Event", event},
            {"EventData", eventData}};
}

}
