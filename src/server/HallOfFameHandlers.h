#pragma once

#include "server/ServerContext.h"

namespace server {

/// "halloffame/seasonwinners": the best player of each asked season's leaderboard, with the card's name, avatar and
/// clan. Clan seasons are answered from the clan boards when there are any.
class HallOfFameHandlers {
public:
    explicit HallOfFameHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    /// The most seasons one request may ask for.
    static constexpr int MostItems = 100;

private:
    ServerReply SeasonWinners(ServerRequest& request);
    /// The winner's row of the board of a season, inside its bucket when the board has buckets; null for none.
    Json Winner(const std::string& name, long long season, long long bucket) const;
    Json WinnerOf(const std::string& board, long long season) const;

    ServerContext _context;
};

}
