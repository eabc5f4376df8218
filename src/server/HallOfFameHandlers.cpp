/*
 * Answers a list of seasons with the top scorer of each. SeasonWinners checks the list, asks
 * Winner for each item and sorts the rows into a player list and a clan list. Winner picks which
 * board to read, and WinnerOf turns that board's best score and the player's card into one row.
 * Nothing is stored between requests.
 */
#include "server/HallOfFameHandlers.h"

#include "server/HandlerBinding.h"
#include "server/PlayerCard.h"

#include <string>

namespace server {

namespace {

constexpr std::size_t LongestName = 64;
constexpr const char* PlayerSeasons = "CascadeSeason";

}

void HallOfFameHandlers::Register(Router& router) {
    router.Add("POST", "halloffame/seasonwinners", Router::Access::Player,
               Bind(this, &HallOfFameHandlers::SeasonWinners));
}

ServerReply HallOfFameHandlers::SeasonWinners(ServerRequest& request) {
    const Json& body = request.JsonBody();
    // A body without Items counts as an empty list and gets two empty lists back.
    const Json items = body.value("Items", Json::array());
    if (!items.is_array() || static_cast<int>(items.size()) > MostItems) {
        throw BadRequest("Items must be a list of at most 100 seasons");
    }
    Json players = Json::array();
    Json clans = Json::array();
    for (const Json& item : items) {
        const std::string name = Field::Text(item, "Name");
        if (name.empty() || name.size() > LongestName) {
            throw BadRequest("every item must name a leaderboard");
        }
        Json winner = Winner(name, Field::Integer(item, "Season"), Field::Integer(item, "Bucket"));
        if (winner.is_null()) {
            // A season without scores is left out, so the reply can be shorter than Items; each
            // row carries its season for matching.
            continue;
        }
        (name == PlayerSeasons ? players : clans).push_back(std::move(winner));
    }
    return ServerReply::FromJson({{"Players", players}, {"Clans", clans}});
}

// Tries the bucket's board first and falls back to the season's undivided one: "CascadeSeason",
// season 12, bucket 3 reads "CascadeSeason-12-3", then "CascadeSeason-12".
Json HallOfFameHandlers::Winner(const std::string& name, long long season, long long bucket) const {
    const std::string board = name + "-" + std::to_string(season);
    Json winner = WinnerOf(board + "-" + std::to_string(bucket), season);
    return winner.is_null() ? WinnerOf(board, season) : winner;
}

Json HallOfFameHandlers::WinnerOf(const std::string& board, long long season) const {
    // The left join keeps a score whose player has no row in players. Equal scores go to the one
    // with the smaller updated value.
    Statement select = _context.Data.Prepare(
        "SELECT scores.player, players.card FROM scores LEFT JOIN players ON players.id = scores.player "
        "WHERE scores.board = ? ORDER BY scores.score DESC, scores.updated LIMIT 1");
    select.Bind(1, board);
    if (!select.Step()) {
        return nullptr;
    }
    const std::string player = select.Text(0);
    const Json card = PlayerCard::Parse(select.Text(1), player);
    // The lookups below rely on the parsed card holding Name, Avatar and Clan, since reading a
    // constant object adds no missing members.
    const Json& clan = card["Clan"];
    return {{"Season", season},     {"Id", player},         {"Name", card["Name"]},    {"Icon", card["Avatar"]},
            {"ClanId", clan["Id"]}, {"Clan", clan["Name"]}, {"ClanIcon", clan["Icon"]}};
}

}
