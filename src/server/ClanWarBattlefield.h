#pragma once

#include "server/ClanWarConfigFile.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

/// One war between two clans on one map, and its rules. The first clan is "My" and the second "Opponent" in every
/// status kept here; the game turns them round for a member of the second clan. A place that no point lists holds
/// a zombie, except on a boss, whose places start free. Holding every place of an object earns its points for
/// capture each hour; the scores are kept as of a time stamp and run on from there.
struct ClanWarBattlefield {
    enum Status { Empty = -1, Zombie = 0, My = 1, Opponent = 2, Mixed = 3 };
    enum Event { None = 0, Create = 1, Join = 2, Capture = 3, Boss = 4 };

    struct Point {
        int Id = 0;
        int ObjectId = 0;
        int Status = Zombie;
        std::string Player;
        double HP = 1;  ///< On a boss: the share of its health that this hero took.
    };

    /// What one move did.
    struct Outcome {
        long long Points = 0;
        bool Attack = false;  ///< A battle was fought, won or lost; it is recorded.
        std::string Opponent;
        int Event = None;
        long long EventData = 0;
    };

    long long Id = 0;
    long long Season = 0;
    std::string MapName;
    std::string ClanA;
    std::string ClanB;  ///< Empty while no clan has been paired with the first.
    long long Created = 0;
    long long Ends = 0;
    long long ScoreA = 0;
    long long ScoreB = 0;
    long long ScoreStamp = 0;
    long long PowerA = 0;
    long long PowerB = 0;
    long long RatingA = 0;
    long long RatingB = 0;
    bool Settled = false;
    std::vector<int> Places;
    int BossCount = 0;
    std::vector<long long> PointsForCapture;
    std::vector<Point> Points;
    std::vector<long long> Bosses;  ///< By boss: when it is back; 0: it lives.

    static constexpr double KillSlack = 1e-4;

    /// A new war of the clan on the map, with each object's points for capture drawn from the war's id.
    static ClanWarBattlefield Start(const ClanWarConfigFile& config, const ClanWarConfigFile::Map& map,
                                    const std::string& clanId, long long id, long long season, long long now);

    int ObjectCount() const { return static_cast<int>(Places.size()); }
    bool IsBoss(int object) const { return object >= ObjectCount() - BossCount; }
    int ObjectStatus(int object) const;
    std::vector<int> ObjectStatuses() const;
    /// Points a second that the side's held objects earn.
    double Accrual(int side) const;
    /// Adds what the held objects earned up to now, or up to the end of the war.
    void RollScores(long long now);
    void AddScore(int side, long long points);
    /// The listed point of that place, or the point that stands there unlisted.
    Point PointAt(int object, int id) const;
    std::optional<Point> PointOf(const std::string& player) const;

    /// A move of the player of that side to a place of the map, with the battle's result when one was fought.
    /// Throws Refused for a move the rules do not allow.
    Outcome Move(const ClanWarConfigFile& config, const std::string& player, int side, int object, int id, bool win,
                 double bossDamage, long long now);
    /// An endless zombie off the map: only its points count.
    Outcome BeatEndless(const ClanWarConfigFile& config, bool win) const;

    /// The state that is stored beside the war's columns: the places, points and bosses.
    Json StateJson() const;
    void ReadState(const Json& state);
    /// The map as the game reads a `ClanWarResponse::Data`, without records.
    Json DataJson(int event, long long eventData) const;

private:
    void Put(const Point& point);
    void Vacate(const std::string& player);
    Outcome HitBoss(const ClanWarConfigFile& config, const std::string& player, int object, int id, double damage,
                    long long now);
};

}
