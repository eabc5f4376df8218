/*
 * Builds the server from its options, runs it and shuts it down. A request is screened on the
 * network thread that read it, then posted to the queue, where the router or the hub handlers
 * produce the answer. The constructor makes each part after those it depends on, with the listener
 * last; Start then opens the listener and begins the network threads, and Stop ends them. The
 * signing key, the clock offset and the settings live in the database and so carry over from one
 * start to the next.
 */
#include "server/GameServer.h"

#include "server/SeasonPassFile.h"

#include "server/RandomText.h"

#include <filesystem>
#include <fstream>

#include <pthread.h>

namespace server {

namespace {

constexpr std::size_t SigningKeyBytes = 32;
constexpr const char* DatabaseFile = "server.sqlite3";

// Tries a real write, because create_directories also succeeds on an existing folder that cannot
// be written to. Throwing here names the folder before the database is opened.
void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path probe = folder / ".dustward-server-probe";
    std::ofstream(probe) << "probe";
    if (error || !std::filesystem::exists(probe)) {
        throw std::runtime_error("cannot write to the data folder " + folder.string());
    }
    std::filesystem::remove(probe, error);
}

}

GameServer::GameServer(const ServerOptions& options) : _options(options) {
    PrepareFolder(options.DataFolder);
    _database = std::make_unique<Database>(std::filesystem::path(options.DataFolder) / DatabaseFile);
    _tokens = std::make_unique<TokenService>(SigningKey(*_database));
    _accounts = std::make_unique<Accounts>(*_database, *_tokens, _clock);
    _settings = std::make_unique<GameSettings>(*_database);
    // Comes before the router and the listener exist, so the clock offset and the settings are in
    // place for the first request.
    ApplyOptions(options);
    _router = std::make_unique<Router>(*_database, *_accounts, *_settings, _clock);
    RegisterHandlers();
    _queue = std::make_unique<RequestQueue>();
    // These functions look up the router, the queue and the handlers through this when they are
    // called, so those members must stay until the listener has stopped.
    HttpServices services{
        .Handle =
            [this](std::shared_ptr<ServerRequest> request, std::function<void(ServerReply)> answer) {
                // What needs no database is done here, on the network thread that read the request.
                _router->Screen(*request);
                // The job holds its own share of the request, which keeps it alive until the queue
                // gets to it.
                _queue->Post([this, request, answer] { answer(_router->Answer(*request)); });
            },
        .AdmitHub =
            [this](std::shared_ptr<ServerRequest> request, std::function<void(std::optional<ServerReply>)> answer) {
                // The token's signature here; the player's session on the database thread, behind earlier requests.
                _hubHandlers->Screen(*request);
                _queue->Post([this, request, answer] { answer(_hubHandlers->Admit(*request)); });
            },
        .Envelope = [this] { return _settings->EnvelopeHeaders(_clock.Now()); },
        .Hub = &_hub,
    };
    _listener = std::make_unique<HttpListener>(_context, options.Host, options.Port, std::move(services));
}

// The network threads must be joined before _threads is destroyed, since destroying a joinable
// std::thread terminates the program.
GameServer::~GameServer() {
    Stop();
}

// Returns as soon as the threads are started; each stays in run until the context stops.
void GameServer::Start() {
    _listener->Start();
    for (int index = 0; index < _options.Threads; ++index) {
        _threads.emplace_back([this] {
            pthread_setname_np(pthread_self(), "network");
            _context.run();
        });
    }
}

// A joined thread is no longer joinable, so a later call passes over it. Must not be called from a
// network thread, which would then try to join itself.
void GameServer::Wait() {
    for (std::thread& thread : _threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

// Goes from the source inwards: the listener that posts requests, the queue that answers them,
// then the context that the network threads run. The join comes last, as it waits for run to
// return.
void GameServer::Stop() {
    _listener->Stop();
    _queue->Stop();
    _context.stop();
    Wait();
}

// The first start makes a random key and stores it; later starts read it back, so tokens signed
// earlier can still be verified.
std::string GameServer::SigningKey(Database& database) {
    Database::Transaction transaction(database);
    std::optional<std::string> stored = database.Setting("token.key");
    std::string key = stored ? *stored : RandomText::Hex(SigningKeyBytes);
    if (!stored) {
        database.SetSetting("token.key", key);
    }
    // Without the commit a new key would be rolled back, and the next start would make a different
    // one.
    transaction.Commit();
    return key;
}

void GameServer::ApplyOptions(const ServerOptions& options) {
    Database::Transaction transaction(*_database);
    // Tests whether the option was given, not its value, so an offset of 0 is stored as well and
    // replaces an earlier one.
    if (options.ClockOffset) {
        _database->SetSetting("clock.offset", std::to_string(*options.ClockOffset));
    }
    // Read back from the table, so an offset from an earlier start holds when none is given now.
    _clock.SetOffset(std::stoll(_database->Setting("clock.offset").value_or("0")));
    Json changes = Json::object();
    if (options.Maintenance) {
        changes["Maintenance"] = *options.Maintenance;
    }
    if (options.RequiredVersion) {
        changes["RequiredVersion"] = *options.RequiredVersion;
    }
    if (options.DisabledFeatures) {
        changes["DisabledFeatures"] = *options.DisabledFeatures;
    }
    _settings->Apply(changes);
    transaction.Commit();
}

// Needs the database, accounts, settings and router to exist. All handlers are made before the
// first route is registered.
void GameServer::RegisterHandlers() {
    ServerContext context{
        .Data = *_database, .Clock = _clock, .Players = *_accounts, .Settings = *_settings, .Realtime = _hub};
    _auth = std::make_unique<AuthHandlers>(context);
    _saves = std::make_unique<SaveHandlers>(context);
    _settingsHandlers = std::make_unique<SettingsHandlers>(context);
    _players = std::make_unique<PlayerHandlers>(context);
    _friends = std::make_unique<FriendsHandlers>(context);
    _leaderboards = std::make_unique<LeaderboardHandlers>(context, LeaderboardHandlers::ReadSeasonClocks());
    _pvp = std::make_unique<PvpHandlers>(context);
    _hallOfFame = std::make_unique<HallOfFameHandlers>(context);
    _admin = std::make_unique<AdminHandlers>(context);
    _hubHandlers = std::make_unique<HubHandlers>(context);
    _purchases = std::make_unique<PurchaseHandlers>(context);
    _cardPayments = std::make_unique<CardPaymentHandlers>(context);
    _promoCodes = std::make_unique<PromoCodeHandlers>(context);
    _clans = std::make_unique<ClanHandlers>(context);
    _clanChat = std::make_unique<ClanChatHandlers>(context);
    // The clan configuration and the product ids are read once, here, so a changed file takes
    // effect at the next start.
    _clanContributions = std::make_unique<ClanContributionHandlers>(
        context, ClanConfigFile::Read(ClanConfigFile::Locate(_options.ClanConfig)),
        SeasonPassFile::ProductIds(SeasonPassFile::Locate()));
    _raids = std::make_unique<RaidHandlers>(context);
    _clanWars = std::make_unique<ClanWarHandlers>(context, ClanWarConfigFile::Locate(_options.ClanWarConfig));
    _auth->Register(*_router);
    _saves->Register(*_router);
    _settingsHandlers->Register(*_router);
    _players->Register(*_router);
    _friends->Register(*_router);
    _leaderboards->Register(*_router);
    _pvp->Register(*_router);
    _hallOfFame->Register(*_router);
    _admin->Register(*_router);
    _hubHandlers->Register(*_router);
    _purchases->Register(*_router);
    _cardPayments->Register(*_router);
    _promoCodes->Register(*_router);
    _clans->Register(*_router);
    _clanChat->Register(*_router);
    _clanContributions->Register(*_router);
    _raids->Register(*_router);
    _clanWars->Register(*_router);
}

}
