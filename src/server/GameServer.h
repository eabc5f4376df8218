#pragma once

#include "server/Accounts.h"
#include "server/AdminHandlers.h"
#include "server/AuthHandlers.h"
#include "server/CardPaymentHandlers.h"
#include "server/ClanChatHandlers.h"
#include "server/ClanContributionHandlers.h"
#include "server/ClanHandlers.h"
#include "server/ClanWarHandlers.h"
#include "server/Database.h"
#include "server/FriendsHandlers.h"
#include "server/GameSettings.h"
#include "server/HallOfFameHandlers.h"
#include "server/HttpListener.h"
#include "server/Hub.h"
#include "server/HubHandlers.h"
#include "server/LeaderboardHandlers.h"
#include "server/PlayerHandlers.h"
#include "server/PromoCodeHandlers.h"
#include "server/PurchaseHandlers.h"
#include "server/PvpHandlers.h"
#include "server/RaidHandlers.h"
#include "server/RequestQueue.h"
#include "server/Router.h"
#include "server/SaveHandlers.h"
#include "server/ServerClock.h"
#include "server/ServerOptions.h"
#include "server/SettingsHandlers.h"
#include "server/TokenService.h"

#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace server {

/// The whole server: the database in the data folder, the token service, the handler groups behind one router,
/// the hub, and the HTTP listener with its threads.
class GameServer {
public:
    /// Opens the data folder and the database and binds the port. Throws std::runtime_error with one readable line
    /// when any of that fails.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    unsigned short Port() const { return _listener->Port(); }
    /// Starts answering on the server's threads and returns.
    void Start();
    /// Blocks until Stop (or a signal that the caller turns into Stop).
    void Wait();
    void Stop();

    ServerClock& Clock() { return _clock; }
    /// Answers one request in this thread, as the listener would; for tools that drive the handlers directly.
    Router& Routes() { return *_router; }

private:
    static std::string SigningKey(Database& database);
    void RegisterHandlers();
    void ApplyOptions(const ServerOptions& options);

    ServerOptions _options;
    ServerClock _clock;
    std::unique_ptr<Database> _database;
    std::unique_ptr<TokenService> _tokens;
    std::unique_ptr<Accounts> _accounts;
    std::unique_ptr<GameSettings> _settings;
    Hub _hub;
    std::unique_ptr<Router> _router;
    std::unique_ptr<AuthHandlers> _auth;
    std::unique_ptr<SaveHandlers> _saves;
    std::unique_ptr<SettingsHandlers> _settingsHandlers;
    std::unique_ptr<PlayerHandlers> _players;
    std::unique_ptr<FriendsHandlers> _friends;
    std::unique_ptr<LeaderboardHandlers> _leaderboards;
    std::unique_ptr<PvpHandlers> _pvp;
    std::unique_ptr<HallOfFameHandlers> _hallOfFame;
    std::unique_ptr<AdminHandlers> _admin;
    std::unique_ptr<HubHandlers> _hubHandlers;
    std::unique_ptr<PurchaseHandlers> _purchases;
    std::unique_ptr<CardPaymentHandlers> _cardPayments;
    std::unique_ptr<PromoCodeHandlers> _promoCodes;
    std::unique_ptr<ClanHandlers> _clans;
    std::unique_ptr<ClanChatHandlers> _clanChat;
    std::unique_ptr<ClanContributionHandlers> _clanContributions;
    std::unique_ptr<RaidHandlers> _raids;
    std::unique_ptr<ClanWarHandlers> _clanWars;
    std::unique_ptr<RequestQueue> _queue;
    boost::asio::io_context _context;
    std::unique_ptr<HttpListener> _listener;
    std::vector<std::thread> _threads;
};

}
