#pragma once

#include "server/load/LoadFigures.h"
#include "server/load/LoadOptions.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace server {

/// What the players of one load share: the options, the figures, the measured time, the ids of the players that
/// have logged in, whose cards the others read, and the clans that their founders have founded.
class LoadRun {
public:
    using Clock = std::chrono::steady_clock;

    LoadRun(const LoadOptions& options, Clock::time_point start);

    const LoadOptions& Options() const { return _options; }
    LoadFigures& Figures() { return _figures; }
    Clock::time_point WindowStart() const { return _windowStart; }
    Clock::time_point WindowEnd() const { return _windowEnd; }
    /// Whether something that began then counts in the figures.
    bool InWindow(Clock::time_point began) const;
    bool Over() const { return Clock::now() >= _windowEnd; }

    /// The "Data" of an upload: a 50 KB record, as a JSON string.
    const std::string& Record() const { return _record; }

    void AddPlayer(const std::string& playerId);
    /// Up to that many ids of logged-in players, chosen at random.
    std::vector<std::string> SomePlayers(std::size_t count, std::mt19937& random);

    /// The name of a clan of the load, of this run alone, as two clans may not share a name.
    std::string ClanName(int clan) const;
    /// The id of a clan of the load once its founder has founded it; empty until then.
    std::string ClanId(int clan);
    void SetClanId(int clan, const std::string& clanId);

    std::atomic<int> HubsOpen{0};
    /// The "RefreshClan" pushes that the players' hub connections took while measured.
    std::atomic<long long> ClanPushes{0};
    std::atomic<int> Finished{0};

private:
    const LoadOptions& _options;
    LoadFigures _figures;
    Clock::time_point _windowStart;
    Clock::time_point _windowEnd;
    std::string _record;
    std::mutex _playersLock;
    std::vector<std::string> _players;
    std::string _runTag;
    std::mutex _clansLock;
    std::map<int, std::string> _clanIds;
};

}
