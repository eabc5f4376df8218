#pragma once

#include "server/ServerRequest.h"

#include <string>

#include <boost/asio/awaitable.hpp>

namespace server {

class LoadClient;

/// What a player of the load does in its clan, in the order the game does it: founds the clan, or finds it by its
/// name and joins it; then, one action at a time, opens the clan's screen (the clan, its members and its chat, and
/// answers a help request seen there), writes a chat line, reports a batch of points, fights a raid battle, donates
/// or hands in coins, and once asks its clan for help. The clan's pushes arrive on the player's hub connection.
class LoadClanPlay {
public:
    LoadClanPlay(LoadClient& player, int clan, bool founds);

    /// Founds or joins the clan; false when that failed, which is counted.
    boost::asio::awaitable<bool> Enter();
    /// The next action.
    boost::asio::awaitable<void> Step();

private:
    boost::asio::awaitable<bool> Found();
    boost::asio::awaitable<bool> Join();
    boost::asio::awaitable<void> OpenClan();
    boost::asio::awaitable<void> AnswerHelp(const Json& messages);
    boost::asio::awaitable<void> WriteChat();
    boost::asio::awaitable<void> AskHelp();
    boost::asio::awaitable<void> ReportPoints();
    boost::asio::awaitable<void> FightRaid();
    boost::asio::awaitable<void> Contribute();

    LoadClient& _player;
    int _clan;
    bool _founds;
    std::string _clanId;
    long long _steps = 0;
    long long _batches = 0;
    int _lines = 0;
    int _fees = 0;
    int _battles = 0;
    long long _raidStamp = 0;
    bool _askedHelp = false;
};

}
