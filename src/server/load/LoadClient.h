#pragma once

#include "server/ServerRequest.h"
#include "server/load/LoadClanPlay.h"
#include "server/load/LoadMenuPlay.h"
#include "server/load/LoadRun.h"

#include <map>
#include <optional>
#include <random>
#include <string>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace server {

/// What a player of the load does with its HTTP connection once it is in.
enum class LoadRole {
    Login,  ///< Logs in new devices, as players who install the game.
    Save,   ///< Uploads its 50 KB record, each upload on top of the version that the last one made.
    Cards,  ///< Reads the cards of 20 players at a time.
    Clan,   ///< Founds or joins a clan and plays in it.
    Menus,  ///< Opens the menus that read from the server: friends, leaderboards, the league and the arena.
};

/// The part a player of the load plays, and for a player of a clan, which clan and whether it founds it.
struct LoadPart {
    LoadRole Role = LoadRole::Save;
    int Clan = -1;
    bool Founds = false;
};

/// One player of the load, as the game plays it: logs in, negotiates and opens its hub connection with its token,
/// pings the hub while it plays and sends it a message that the server answers, and meanwhile sends the requests of
/// its role on a keep-alive HTTP connection. All its work runs on one single-threaded context.
class LoadClient {
public:
    LoadClient(boost::asio::io_context& context, LoadRun& run, int number, LoadPart part);

    /// Arrives at the given time, plays until the measured time is over, and closes.
    boost::asio::awaitable<void> Run(std::chrono::steady_clock::time_point arrival);

    /// Which requests a path's figures hold: those that begin while measured, or all, as for the arrivals.
    enum class Timing { Never, Measured, Always };

    /// Sends a request of the game with the player's token, timed under the path's name, or under the label when
    /// one is given; answers the reply's JSON, or nothing when the request failed, which is counted.
    boost::asio::awaitable<std::optional<Json>> Ask(const std::string& path, const Json& body,
                                                    const std::string& label = {}, Timing timing = Timing::Measured);
    boost::asio::awaitable<void> Wait(std::chrono::steady_clock::duration time);

    LoadRun& Load() { return _run; }
    const std::string& PlayerId() const { return _playerId; }
    std::mt19937& Random() { return _random; }

private:
    using HttpReply = boost::beast::http::response<boost::beast::http::string_body>;

    boost::asio::awaitable<void> Play();
    boost::asio::awaitable<void> PlayOnce();
    boost::asio::awaitable<std::optional<HttpReply>> Post(const std::string& path, const std::string& target,
                                                          const std::string& body, const std::string& token,
                                                          Timing timing);
    boost::asio::awaitable<bool> Connect();
    boost::asio::awaitable<bool> LogIn();
    boost::asio::awaitable<bool> OpenHub();
    boost::asio::awaitable<void> ReadHub();
    boost::asio::awaitable<void> KeepHub();
    boost::asio::awaitable<void> SendToHub(const Json& message);
    void OnHubMessage(const Json& message);

    boost::asio::awaitable<void> Save();
    boost::asio::awaitable<void> ReadCards();
    boost::asio::awaitable<void> LogInDevice();

    LoadRun& _run;
    int _number;
    LoadRole _role;
    std::mt19937 _random;
    LoadClanPlay _clan;
    LoadMenuPlay _menus;
    boost::beast::tcp_stream _http;
    boost::beast::flat_buffer _httpBuffer;
    boost::beast::websocket::stream<boost::beast::tcp_stream> _hub;
    boost::beast::flat_buffer _hubBuffer;
    std::string _hubPending;
    bool _hubOpen = false;
    bool _hubClosing = false;
    std::map<std::string, std::chrono::steady_clock::time_point> _unanswered;
    long long _invocations = 0;
    std::string _token;
    std::string _playerId;
    int _version = 0;
    long long _uploads = 0;
    long long _devices = 0;
};

}
