#pragma once

#include "server/ServerContext.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

/// "pvp/...": the arena. Players of one league fight for one season that ends on Monday at 00:00 UTC; each starts it
/// at 1000 points. A day on which a player fought pays a daily result and a finished season a season result, both
/// settled when the player next asks. Opponents are the players nearest in power, topped up with made-up ones.
/// "admin/pvp", open to this machine only, seats a rival in the arena, with the hero it has published when given.
class PvpHandlers {
public:
    explicit PvpHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    static constexpr int StartScore = 1000;
    static constexpr int GroupSize = 50;
    static constexpr int OpponentsOffered = 3;

    /// The points the first of two players wins or loses against the second.
    struct Change {
        long long Win = 0;
        long long Lose = 0;
    };
    static Change ChangeFor(long long myScore, long long otherScore);

private:
    struct Member {
        std::string Id;
        long long League = 0;
        long long Score = 0;
        long long SeasonEnd = 0;
        long long Power = 0;
        long long Level = 0;
        long long Day = 0;
        bool Fought = false;
    };

    ServerReply Info(ServerRequest& request);
    ServerReply Opponents(ServerRequest& request);
    ServerReply Result(ServerRequest& request);
    ServerReply SeatRival(ServerRequest& request);

    std::optional<Member> Find(const std::string& player) const;
    void Store(const Member& member) const;
    /// The player's row, made at the start score when it is new; past days and seasons are settled first.
    Member Enter(const std::string& player, long long league);
    void SettleDay(Member& member);
    void SettleSeason(Member& member, long long league);
    void AddReward(const Member& member, long long stamp, bool daily);
    /// The league group of the member's season, best first.
    std::vector<Member> Group(const Member& member) const;
    long long PlaceIn(const std::vector<Member>& group, const std::string& player) const;
    Json Reply(const Member& member, long long rewardsFrom) const;
    Json Records(const std::string& player) const;
    Json Rewards(const std::string& player, long long from) const;
    void AddRecord(const std::string& player, const std::string& other, long long points) const;
    Json Opponent(const std::string& id, long long place, long long power, long long score, long long myScore) const;
    long long WeekEnd() const;
    long long Today() const;

    ServerContext _context;
};

}
