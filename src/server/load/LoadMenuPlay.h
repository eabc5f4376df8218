#pragma once

#include "server/ServerRequest.h"

#include <boost/asio/awaitable.hpp>

namespace server {

class LoadClient;

/// What a player of the load reads when it opens the menus that ask the server, one menu at a time: its friends
/// with suggestions, an event's leaderboard after reporting its score there, its league's group and board, and
/// the arena.
class LoadMenuPlay {
public:
    explicit LoadMenuPlay(LoadClient& player);

    /// Opens the next menu.
    boost::asio::awaitable<void> Step();

private:
    boost::asio::awaitable<void> OpenFriends();
    boost::asio::awaitable<void> OpenEvent();
    boost::asio::awaitable<void> OpenLeague();
    boost::asio::awaitable<void> OpenArena();

    LoadClient& _player;
    long long _steps = 0;
    long long _score = 0;
};

}
