#pragma once

#include "server/ServerRequest.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace server {

/// A hub client for tests: opens the WebSocket, does the JSON handshake and waits for pushes.
class HubTestClient {
public:
    /// Connects to "/hub" with the query (such as "access_token=..."); Connected tells whether it was let in.
    HubTestClient(unsigned short port, const std::string& query);

    bool Connected() const { return _connected; }
    /// The status of the refused upgrade; 101 when connected.
    int UpgradeStatus() const { return _upgradeStatus; }
    void Send(const Json& message);
    /// The status with which the server answers one request to upgrade, asked once; the WebSocket handshake keeps
    /// a refusal's status to itself.
    static int RefusalStatus(unsigned short port, const std::string& query);
    /// The next message of that type (and target, when given) within the time; others are skipped.
    std::optional<Json> WaitFor(int type, const std::string& target, std::chrono::milliseconds time);

private:
    boost::asio::io_context _context;
    boost::beast::websocket::stream<boost::beast::tcp_stream> _socket;
    std::string _pending;
    bool _connected = false;
    int _upgradeStatus = 0;
};

}
