#pragma once

#include "server/Hub.h"
#include "server/HubProtocol.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace server {

/// One client's WebSocket to the hub: the handshake, then invocations, pings and close in the JSON hub protocol.
/// The connection belongs to the player of the token it was opened with; "SetPlayfabId" cannot change that.
class HubConnection : public HubClient, public std::enable_shared_from_this<HubConnection> {
public:
    HubConnection(boost::beast::tcp_stream stream, Hub& hub, std::string playerId, std::string sessionId);
    ~HubConnection() override;

    void Start(boost::beast::http::request<boost::beast::http::string_body> upgrade);

    const std::string& PlayerId() const override { return _playerId; }
    const std::string& SessionId() const override { return _sessionId; }
    void Send(std::string frame) override;
    void Close(std::string_view reason) override;

private:
    void Read();
    void OnMessages(const std::string& text);
    void OnMessage(const Json& message);
    void OnInvocation(const HubProtocol::Received& message);
    void WriteNext();
    void KeepAlive();
    void Finish(std::string_view error);

    boost::beast::websocket::stream<boost::beast::tcp_stream> _socket;
    boost::beast::flat_buffer _buffer;
    std::string _pending;
    std::deque<std::string> _outbox;
    bool _writing = false;
    bool _handshaken = false;
    bool _closing = false;
    boost::asio::steady_timer _pingTimer;
    std::chrono::steady_clock::time_point _lastHeard;
    Hub& _hub;
    std::string _playerId;
    std::string _sessionId;
};

}
