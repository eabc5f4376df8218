#pragma once

#include "server/ClanStore.h"
#include "server/ClanWarBattlefield.h"

#include <filesystem>
#include <optional>

namespace server {

/// "clanwar/...": the clan war, which this server owns. A member who opens the war ("clanwar/get") finds the
/// clan's running war, or pairs the clan with a clan that waits for an opponent of its season, near it on the
/// season's board and not met in its last few wars, or else starts a war on the next map for others to join.
/// Moves and battle results ("clanwar/moveto") change the map; "clanwar/getrecords" answers the attacks of the
/// clan's war. A war that has ended is settled once: its clans' war points go on the season's board
/// "ClanWar-<season>" and the winner's rating rises by the points of a won war. Seasons are weeks from Monday
/// 00:00 UTC. Without a configuration (the game's "ClanWarConfig.json", or one given through "admin/clanwar")
/// no war starts.
class ClanWarHandlers {
public:
    ClanWarHandlers(ServerContext context, const std::filesystem::path& configFile);
    void Register(Router& router);

    /// Monday 5 January 2026, 00:00 UTC: the start of season 0.
    static constexpr long long SeasonEpoch = 1767571200;
    static constexpr long long SeasonLength = 7 * 86400;
    static constexpr int MostAttacksADay = 30;
    static constexpr int MostCompletedAnswered = 5;
    static constexpr int MostRecordsAnswered = 200;

    static long long SeasonAt(long long now);

private:
    ServerReply Get(ServerRequest& request);
    ServerReply MoveTo(ServerRequest& request);
    ServerReply GetRecords(ServerRequest& request);
    ServerReply AdminClanWar(ServerRequest& request);
    Json Seat(const Json& seat);

    std::optional<ClanWarBattlefield> Load(long long warId) const;
    void Store(const ClanWarBattlefield& war);
    long long NextWarId() const;
    /// The clan's war that has not ended.
    std::optional<ClanWarBattlefield> RunningWarOf(const std::string& clanId) const;
    std::optional<ClanWarBattlefield> LatestWarOf(const std::string& clanId) const;
    /// A war against a clan that waits for an opponent, or a new one.
    ClanWarBattlefield EnterWar(const std::string& clanId, long long power, int& event);
    bool MayMeet(const std::string& clanId, const ClanWarBattlefield& waiting) const;
    ClanWarBattlefield StartWar(const std::string& clanId, long long power);
    /// Settles every war that has ended.
    void SettleEnded();
    void Settle(ClanWarBattlefield& war);
    void AddToBoard(long long season, const std::string& clanId, long long points);
    /// A clan's place on a season's board, from 0; the board's length when the clan is not on it.
    long long PlaceOn(long long season, const std::string& clanId) const;
    void Record(const ClanWarBattlefield& war, const std::string& player, const ClanWarBattlefield::Outcome& outcome,
                bool win, int object);
    int AttacksToday(const ClanWarBattlefield& war, const std::string& player) const;
    Json RecordsOf(long long warId) const;
    Json SeasonJson(long long season) const;
    Json SeasonEndResult(const std::string& clanId, long long season) const;
    Json Answer(const std::optional<Json>& map, const Json& completed, const std::string& clanId,
                long long askedSeason) const;
    Json Completed(const std::string& clanId, long long since) const;
    std::optional<ClanWarBattlefield> WarOfMember(const std::string& playerId, std::string& clanId) const;

    ServerContext _context;
    ClanStore _clans;
    std::optional<ClanWarConfigFile> _config;
};

}
