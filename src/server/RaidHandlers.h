#pragma once

#include "server/ClanStore.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

/// "raid/get" and "raid/result": the clan raid, one at a time for each clan. A raid runs for a week from its start
/// and is then followed by the next one, whose index is one higher. The members share each boss's health: a
/// member's reported damage counts only up to what the clan has left of that boss, and a member's battles of a day
/// are bounded. The kill itself is told by the answer: a boss whose shares add up to one is dead, and each member's
/// game mails it.
class RaidHandlers {
public:
    explicit RaidHandlers(ServerContext context);
    void Register(Router& router);

    static constexpr long long RaidPeriod = 7 * 86400;
    static constexpr int MostBosses = 20;
    static constexpr long long MostLevelsInReport = 100;
    /// The free battles of a day and the bought ones together.
    static constexpr int MostBattlesADay = 30;

private:
    struct Raid {
        std::string Id;
        long long Index = 0;
        long long Timestamp = 0;
    };
    struct Share {
        std::vector<double> Bosses;
        long long Levels = 0;
        long long Day = 0;
        long long Battles = 0;
    };

    ServerReply Get(ServerRequest& request);
    ServerReply Result(ServerRequest& request);

    /// The clan's running raid; the first one, or the next once the last has run its week.
    Raid Current(const std::string& clanId);
    std::optional<Share> ShareOf(const std::string& raidId, const std::string& playerId) const;
    void Store(const std::string& raidId, const std::string& playerId, const Share& share);
    /// Every boss's health that the clan has taken, as a share of the whole.
    std::vector<double> ClanDamage(const std::string& raidId) const;
    Json MembersJson(const std::string& clanId, const std::string& raidId) const;
    static std::vector<double> Damage(const Json& body);

    ServerContext _context;
    ClanStore _clans;
};

}
