#include "server/load/LoadMenuPlay.h"

#include "server/load/LoadClient.h"

#include <string>

namespace server {

using boost::asio::awaitable;

namespace {

constexpr int Menus = 4;
/// The event and the league season that the menus show, named as the game names their boards. The server refuses a
/// cascade season that has not begun on its clock, so the league is the cascade event's first season.
constexpr const char* EventBoard = "Maze-12";
constexpr const char* LeagueName = "Cascade";
constexpr long long LeagueSeason = 1;
constexpr long long LeagueNumber = 1;
/// Rows of a board and rows around the player, as the league's configuration has them.
constexpr long long BoardRows = 50;
constexpr long long RowsAround = 5;

Json BoardRequest(const std::string& board) {
    return {{"Id", board}, {"From", 0}, {"Count", BoardRows}, {"CountAroundPlayer", RowsAround}};
}

}

LoadMenuPlay::LoadMenuPlay(LoadClient& player) : _player(player) {}

awaitable<void> LoadMenuPlay::Step() {
    switch (_steps++ % Menus) {
    case 0:
        co_await OpenFriends();
        break;
    case 1:
        co_await OpenEvent();
        break;
    case 2:
        co_await OpenLeague();
        break;
    default:
        co_await OpenArena();
        break;
    }
}

awaitable<void> LoadMenuPlay::OpenFriends() {
    co_await _player.Ask("friends/GetFriends", {{"NeedSuggestions", true}, {"ExcludeSuggestions", Json::array()}});
}

/// The event reports the player's score as it plays and reads the board when its screen opens.
awaitable<void> LoadMenuPlay::OpenEvent() {
    _score += 1 + static_cast<long long>(_player.Random()() % 100);
    const Json scores = {{"Scores", Json::array({{{"Id", EventBoard}, {"Score", _score}}})}};
    if (!co_await _player.Ask("leaderboard/report", scores)) {
        co_return;
    }
    co_await _player.Ask("leaderboard/get", BoardRequest(EventBoard), "leaderboard/get event");
}

/// The league's screen learns the player's group and reads its board.
awaitable<void> LoadMenuPlay::OpenLeague() {
    std::optional<Json> bucket = co_await _player.Ask(
        "league/bucket", {{"Name", LeagueName}, {"Season", LeagueSeason}, {"League", LeagueNumber}});
    if (!bucket) {
        co_return;
    }
    if (!(*bucket)["Bucket"].is_number_integer()) {
        _player.Load().Figures().Fail("league/bucket", "no group in the reply");
        co_return;
    }
    const std::string board = std::string(LeagueName) + "-" + std::to_string(LeagueSeason) + "-" +
                              std::to_string((*bucket)["Bucket"].get<long long>());
    co_await _player.Ask("leaderboard/get", BoardRequest(board), "leaderboard/get league");
}

awaitable<void> LoadMenuPlay::OpenArena() {
    co_await _player.Ask("pvp/info", {{"League", 0}, {"Level", 10}, {"Power", 1000}, {"Timestamp", 0}});
}

}
