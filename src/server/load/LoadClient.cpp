#include "server/load/LoadClient.h"

#include "server/HubProtocol.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Clock = std::chrono::steady_clock;
using net::awaitable;

namespace {

/// How long a request or a connection may take before the player counts it as failed.
constexpr auto RequestTimeout = std::chrono::seconds(10);
/// How often the player pings its hub connection, as the game does when it has nothing else to say.
constexpr auto PingInterval = std::chrono::seconds(15);
/// How long the last hub messages may take to be answered once the measured time is over.
constexpr auto AnswerGrace = std::chrono::seconds(5);
constexpr std::size_t CardsPerRequest = 20;

net::ip::tcp::endpoint ServerEndpoint(const LoadOptions& options) {
    return {net::ip::make_address(options.Host), options.Port};
}

/// The field of a JSON reply, or an empty text when the reply is not JSON or the field is not a text.
std::string TextField(const std::string& body, const std::string& name) {
    Json reply = Json::parse(body, nullptr, false);
    if (!reply.is_object() || !reply.contains(name) || !reply[name].is_string()) {
        return "";
    }
    return reply[name];
}

}

LoadClient::LoadClient(net::io_context& context, LoadRun& run, int number, LoadPart part)
    : _run(run),
      _number(number),
      _role(part.Role),
      _random(static_cast<unsigned>(number) * 7919u + 17u),
      _clan(*this, part.Clan, part.Founds),
      _menus(*this),
      _http(context),
      _hub(context) {}

awaitable<void> LoadClient::Run(Clock::time_point arrival) {
    co_await Wait(arrival - Clock::now());
    if (!co_await Connect()) {
        co_return;
    }
    if (!co_await LogIn()) {
        co_return;
    }
    if (!co_await OpenHub()) {
        co_return;
    }
    auto executor = co_await net::this_coro::executor;
    net::co_spawn(executor, ReadHub(), net::detached);
    net::co_spawn(executor, Play(), net::detached);
    co_await KeepHub();
}

awaitable<void> LoadClient::Play() {
    const auto think = std::chrono::milliseconds(_run.Options().ThinkMilliseconds);
    // A player whose clan could not be founded or joined has nothing more to do; the failure is counted.
    const bool playing = _role != LoadRole::Clan || co_await _clan.Enter();
    while (playing && !_run.Over()) {
        co_await PlayOnce();
        co_await Wait(think);
    }
    beast::error_code ignored;
    _http.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    _http.close();
}

awaitable<void> LoadClient::PlayOnce() {
    switch (_role) {
    case LoadRole::Save:
        co_await Save();
        break;
    case LoadRole::Cards:
        co_await ReadCards();
        break;
    case LoadRole::Login:
        co_await LogInDevice();
        break;
    case LoadRole::Clan:
        co_await _clan.Step();
        break;
    case LoadRole::Menus:
        co_await _menus.Step();
        break;
    }
}

awaitable<std::optional<Json>> LoadClient::Ask(const std::string& path, const Json& body, const std::string& label,
                                               Timing timing) {
    const std::string& timed = label.empty() ? path : label;
    std::optional<HttpReply> reply = co_await Post(timed, "/" + path, body.dump(), _token, timing);
    if (!reply) {
        co_return std::nullopt;
    }
    Json answer = Json::parse(reply->body(), nullptr, false);
    if (!answer.is_object()) {
        _run.Figures().Fail(timed, "a reply that is not a JSON object");
        co_return std::nullopt;
    }
    co_return answer;
}

awaitable<bool> LoadClient::Connect() {
    beast::error_code error;
    _http.expires_after(RequestTimeout);
    co_await _http.async_connect(ServerEndpoint(_run.Options()), net::redirect_error(net::use_awaitable, error));
    if (error) {
        _run.Figures().Fail("connect", error.message());
        co_return false;
    }
    _http.socket().set_option(net::ip::tcp::no_delay(true), error);
    co_return true;
}

awaitable<std::optional<LoadClient::HttpReply>> LoadClient::Post(const std::string& path, const std::string& target,
                                                                 const std::string& body, const std::string& token,
                                                                 Timing timing) {
    if (!_http.socket().is_open() && !co_await Connect()) {
        co_return std::nullopt;
    }
    http::request<http::string_body> request{http::verb::post, target, 11};
    request.set(http::field::host, _run.Options().Host);
    request.set(http::field::content_type, "application/json");
    if (!token.empty()) {
        request.set(http::field::authorization, "Bearer " + token);
    }
    request.body() = body;
    request.keep_alive(true);
    request.prepare_payload();
    HttpReply reply;
    beast::error_code error;
    const Clock::time_point began = Clock::now();
    _http.expires_after(RequestTimeout);
    co_await http::async_write(_http, request, net::redirect_error(net::use_awaitable, error));
    if (!error) {
        co_await http::async_read(_http, _httpBuffer, reply, net::redirect_error(net::use_awaitable, error));
    }
    if (error) {
        _run.Figures().Fail(path, error.message());
        _http.close();
        _httpBuffer.clear();
        co_return std::nullopt;
    }
    if (timing == Timing::Always || (timing == Timing::Measured && _run.InWindow(began))) {
        _run.Figures().Record(path, Clock::now() - began);
    }
    if (!reply.keep_alive()) {
        _http.close();
    }
    if (reply.result_int() != 200) {
        _run.Figures().Fail(path, std::to_string(reply.result_int()));
        co_return std::nullopt;
    }
    co_return reply;
}

awaitable<bool> LoadClient::LogIn() {
    const std::string device = "load-" + std::to_string(_number) + "-" + std::to_string(_random());
    std::optional<HttpReply> reply =
        co_await Post("auth/device", "/auth/device", Json{{"DeviceId", device}}.dump(), "", Timing::Measured);
    if (!reply) {
        co_return false;
    }
    _token = TextField(reply->body(), "Token");
    _playerId = TextField(reply->body(), "PlayerId");
    if (_token.empty() || _playerId.empty()) {
        _run.Figures().Fail("auth/device", "no token in the reply");
        co_return false;
    }
    _run.AddPlayer(_playerId);
    co_return true;
}

awaitable<bool> LoadClient::OpenHub() {
    const Clock::time_point began = Clock::now();
    const std::string query = "access_token=" + _token;
    std::optional<HttpReply> negotiated =
        co_await Post("hub/negotiate", "/hub/negotiate?" + query + "&negotiateVersion=1", "", "", Timing::Never);
    if (!negotiated) {
        co_return false;
    }
    const std::string connection = TextField(negotiated->body(), "connectionToken");
    beast::error_code error;
    beast::tcp_stream& socket = beast::get_lowest_layer(_hub);
    socket.expires_after(RequestTimeout);
    co_await socket.async_connect(ServerEndpoint(_run.Options()), net::redirect_error(net::use_awaitable, error));
    if (error) {
        _run.Figures().Fail("hub/open", "connect: " + error.message());
        co_return false;
    }
    socket.socket().set_option(net::ip::tcp::no_delay(true), error);
    // From here the WebSocket keeps its own time.
    socket.expires_never();
    _hub.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    const std::string host = _run.Options().Host + ":" + std::to_string(_run.Options().Port);
    co_await _hub.async_handshake(host, "/hub?" + query + "&id=" + connection,
                                  net::redirect_error(net::use_awaitable, error));
    if (error) {
        _run.Figures().Fail("hub/open", "upgrade: " + error.message());
        co_return false;
    }
    _hub.text(true);
    const std::string handshake = HubProtocol::Frame({{"protocol", "json"}, {"version", 1}});
    co_await _hub.async_write(net::buffer(handshake), net::redirect_error(net::use_awaitable, error));
    std::vector<Json> answers;
    while (!error && answers.empty()) {
        co_await _hub.async_read(_hubBuffer, net::redirect_error(net::use_awaitable, error));
        _hubPending += beast::buffers_to_string(_hubBuffer.data());
        _hubBuffer.consume(_hubBuffer.size());
        answers = HubProtocol::TakeMessages(_hubPending);
    }
    if (error || answers.front() != Json::object()) {
        _run.Figures().Fail("hub/open", error ? "handshake: " + error.message() : "handshake refused");
        co_return false;
    }
    _run.Figures().Record("hub/open", Clock::now() - began);
    _hubOpen = true;
    ++_run.HubsOpen;
    for (std::size_t index = 1; index < answers.size(); ++index) {
        OnHubMessage(answers[index]);
    }
    co_return true;
}

awaitable<void> LoadClient::ReadHub() {
    while (true) {
        beast::error_code error;
        co_await _hub.async_read(_hubBuffer, net::redirect_error(net::use_awaitable, error));
        if (error) {
            if (!_hubClosing) {
                _run.Figures().Fail("hub", "dropped: " + error.message());
            }
            break;
        }
        _hubPending += beast::buffers_to_string(_hubBuffer.data());
        _hubBuffer.consume(_hubBuffer.size());
        for (const Json& message : HubProtocol::TakeMessages(_hubPending)) {
            OnHubMessage(message);
        }
    }
    _hubOpen = false;
    --_run.HubsOpen;
}

void LoadClient::OnHubMessage(const Json& message) {
    if (!message.is_object()) {
        _run.Figures().Fail("hub", "a message that is not JSON");
        return;
    }
    const HubProtocol::Received received = HubProtocol::Read(message);
    if (received.Type == HubProtocol::Close && !_hubClosing) {
        _run.Figures().Fail("hub", "closed by the server: " + message.value("error", std::string()));
        return;
    }
    if (received.Type == HubProtocol::Invocation && received.Target == "RefreshClan" && _run.InWindow(Clock::now())) {
        ++_run.ClanPushes;
    }
    if (received.Type != HubProtocol::Completion) {
        return;
    }
    auto sent = _unanswered.find(received.InvocationId);
    if (sent == _unanswered.end()) {
        _run.Figures().Fail("hub/round trip", "an answer to nothing that was sent");
        return;
    }
    if (_run.InWindow(sent->second)) {
        _run.Figures().Record("hub/round trip", Clock::now() - sent->second);
    }
    _unanswered.erase(sent);
    if (message.contains("error")) {
        _run.Figures().Fail("hub/round trip", message["error"].dump());
    }
}

awaitable<void> LoadClient::KeepHub() {
    const auto every = std::chrono::milliseconds(_run.Options().HubEveryMilliseconds);
    std::uniform_int_distribution<long long> offset(0, every.count() - 1);
    Clock::time_point nextPing = Clock::now() + PingInterval;
    Clock::time_point nextMessage = Clock::now() + std::chrono::milliseconds(offset(_random));
    while (!_run.Over() && _hubOpen) {
        co_await Wait(std::min({nextPing, nextMessage, _run.WindowEnd()}) - Clock::now());
        if (_run.Over() || !_hubOpen) {
            break;
        }
        const Clock::time_point now = Clock::now();
        if (now >= nextMessage) {
            const std::string id = std::to_string(++_invocations);
            _unanswered[id] = now;
            co_await SendToHub({{"type", HubProtocol::Invocation},
                                {"invocationId", id},
                                {"target", "SetPlayfabId"},
                                {"arguments", Json::array({_playerId})}});
            nextMessage += every;
        }
        if (now >= nextPing) {
            co_await SendToHub({{"type", HubProtocol::Ping}});
            nextPing += PingInterval;
        }
    }
    const Clock::time_point giveUp = Clock::now() + AnswerGrace;
    while (_hubOpen && !_unanswered.empty() && Clock::now() < giveUp) {
        co_await Wait(std::chrono::milliseconds(20));
    }
    for (std::size_t index = 0; index < _unanswered.size(); ++index) {
        _run.Figures().Fail("hub/round trip", "unanswered");
    }
    if (_hubOpen) {
        _hubClosing = true;
        beast::error_code ignored;
        co_await _hub.async_close(websocket::close_code::normal, net::redirect_error(net::use_awaitable, ignored));
    }
}

awaitable<void> LoadClient::SendToHub(const Json& message) {
    const std::string frame = HubProtocol::Frame(message);
    beast::error_code error;
    co_await _hub.async_write(net::buffer(frame), net::redirect_error(net::use_awaitable, error));
    if (error && !_hubClosing) {
        _run.Figures().Fail("hub", "cannot send: " + error.message());
    }
}

awaitable<void> LoadClient::Wait(Clock::duration time) {
    if (time <= Clock::duration::zero()) {
        co_return;
    }
    net::steady_timer timer(co_await net::this_coro::executor);
    timer.expires_after(time);
    beast::error_code ignored;
    co_await timer.async_wait(net::redirect_error(net::use_awaitable, ignored));
}

awaitable<void> LoadClient::Save() {
    const long long requestId = static_cast<long long>(_number) * 1000000 + ++_uploads;
    const std::string body = "{\"Version\":" + std::to_string(_version) + ",\"Data\":\"" + _run.Record() +
                             "\",\"RequestId\":" + std::to_string(requestId) + "}";
    std::optional<HttpReply> reply = co_await Post("save/save", "/save/save", body, _token, Timing::Measured);
    if (!reply) {
        co_return;
    }
    Json answer = Json::parse(reply->body(), nullptr, false);
    if (!answer.is_object() || answer.value("Status", -1) != 0 || !answer["Version"].is_number_integer()) {
        _run.Figures().Fail("save/save", "not saved: " + reply->body().substr(0, 80));
        co_return;
    }
    _version = answer["Version"];
}

awaitable<void> LoadClient::ReadCards() {
    const Json body = {{"Ids", _run.SomePlayers(CardsPerRequest, _random)}};
    co_await Post("player/get", "/player/get", body.dump(), _token, Timing::Measured);
}

awaitable<void> LoadClient::LogInDevice() {
    const std::string device =
        "load-new-" + std::to_string(_number) + "-" + std::to_string(++_devices) + "-" + std::to_string(_random());
    std::optional<HttpReply> reply =
        co_await Post("auth/device", "/auth/device", Json{{"DeviceId", device}}.dump(), "", Timing::Measured);
    if (reply && TextField(reply->body(), "Token").empty()) {
        _run.Figures().Fail("auth/device", "no token in the reply");
    }
}

}
