#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// A WebSocket client for text messages over ws:// or wss://, the latter with the platform's certificates and the
/// host's name checked. It never blocks and has no thread: its connections advance in the frame loop, and every
/// callback runs on the main thread. The caller chooses which addresses it may open.
namespace WebSocket {

using ConnectionId = std::uint64_t;

struct Handlers {
    std::function<void()> Opened;
    std::function<void(const std::string& text)> Received;
    /// Once, when the connection ends for any reason; empty error for a close that this side asked for.
    std::function<void(const std::string& error)> Closed;
};

/// Opens ws:// or wss://host:port/path?query with the headers. Closed runs if it never opens.
ConnectionId Open(const std::string& url, const HttpFields& headers, Handlers handlers);
/// Queued until the connection is open.
void Send(ConnectionId connection, const std::string& text);
/// Closes and forgets the connection: none of its handlers runs again.
void Close(ConnectionId connection);
bool IsOpen(ConnectionId connection);
/// Advances every connection. The frame loop calls it.
void Poll();
int ConnectionCount();

}

}
