#pragma once

#include "engine/net/WebSocket.h"
#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "engine/reflect/Json.h"

#include <functional>
#include <map>
#include <string>

namespace game {

/// One connection to the realtime hub over a WebSocket: it negotiates, shakes hands, dispatches the server's
/// invocations to their handlers by name, answers with pings, and reconnects by its retry policy after a drop.
class HubConnection final : public Object {
public:
    using Handler = std::function<void(const engine::Json& argument)>;
    /// The seconds before the next reconnect, given the retries made so far.
    using RetryPolicy = std::function<double(int previousRetries)>;

    static constexpr double PingIntervalSeconds = 15.0;

    engine::Event<> Connected;
    engine::Event<> Reconnected;
    engine::Event<const std::string&> Reconnecting;
    engine::Event<> Closed;
    engine::Event<const std::string&> Error;

    /// url is the hub's http or https address with its query.
    HubConnection(std::string url, RetryPolicy retryPolicy);

    void On(const std::string& target, Handler handler);
    void Start();
    /// Sends without waiting for a result; false while not connected.
    bool Send(const std::string& target, std::vector<engine::Json> arguments);
    /// Ends the connection for good; no event follows.
    void Stop();
    bool IsConnected() const { return _handshakeDone; }

private:
    void Negotiate();
    void OnNegotiated(const std::string& connectionToken);
    void Open(const std::string& webSocketUrl);
    void OnOpened();
    void OnReceived(const std::string& text);
    void OnMessage(const engine::Json& message);
    void OnDropped(const std::string& error);
    void ScheduleReconnect();
    void KeepAlive();

    std::string _url;
    RetryPolicy _retryPolicy;
    std::map<std::string, Handler> _handlers;
    engine::WebSocket::ConnectionId _socket = 0;
    std::string _buffer;
    bool _handshakeDone = false;
    bool _stopped = false;
    bool _everConnected = false;
    int _retries = 0;
    double _lastSent = 0.0;
    int _keepAliveGeneration = 0;  ///< Only the latest chain of pings goes on.
};

}
