#pragma once

#include "server/ClanConfigFile.h"
#include "server/ClanLevelTable.h"
#include "server/ClanStore.h"

#include <optional>
#include <set>
#include <string>

namespace server {

/// What members add to their clan: clan points ("clans/addpoints"), which raise the clan's level; clan coins of the
/// contest season ("clans/addcoins"); daily donations ("clans/addfee"); and the gifts of their purchases
/// ("clans/purchases", read back by "clans/gifts"); a purchase of a season pass also tells the clan's chat. Points and
/// coins arrive in batches that the device stamps and sends again with the same stamp until one is answered, so a batch
/// is counted once: a resend adds only what it carries beyond the amount already taken under its stamp. Changes that
/// other members see are pushed as "RefreshClan". Clans level by the server's own clan configuration with the overrides
/// that the players of its build get laid over it; without a configuration they keep their levels.
class ClanContributionHandlers {
public:
    /// passProducts: the product ids of the season passes.
    ClanContributionHandlers(ServerContext context, std::optional<ClanConfigFile> config,
                             std::set<std::string> passProducts);
    void Register(Router& router);

    static constexpr long long MostPointsInBatch = 100000;
    static constexpr long long MostCoinsInBatch = 100000;
    static constexpr long long MostFeesADay = 50;
    static constexpr long long MostSeason = 1000000;
    static constexpr int MostLevels = ClanConfigFile::MostLevels;
    static constexpr int MostPurchasesAtOnce = 50;
    static constexpr int MostGiftsADay = 20;
    static constexpr int MostGiftsKept = 100;
    static constexpr long long MostTier = 100;

    /// The level of a clan with these points. The list holds at index L the points that complete level L (the end of
    /// the level bar that the clan screen shows), and beyond it each level needs the step more; a clan stands at the
    /// first level from 1 on that its points have not completed. A list that does not ascend counts as none.
    static long long LevelFor(long long points, const std::vector<long long>& pointsByLevel, long long step);

private:
    ServerReply AddPoints(ServerRequest& request);
    ServerReply AddCoins(ServerRequest& request);
    ServerReply AddFee(ServerRequest& request);
    ServerReply Gifts(ServerRequest& request);
    ServerReply Purchases(ServerRequest& request);

    /// The part of a stamped batch not yet counted, which is from now on.
    long long Uncounted(const std::string& playerId, std::string_view kind, long long stamp, long long amount);
    Json GiftList(const std::string& clanId) const;
    /// Writes the chat's line of a season pass that a member bought, and pushes it to the others.
    void TellOfPass(ServerRequest& request, const std::string& clanId, const std::string& product);

    ServerContext _context;
    ClanStore _clans;
    ClanLevelTable _levels;
    ClanChatLog _chat;
    std::set<std::string> _passProducts;
};

}
