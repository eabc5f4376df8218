/*
 * Runs one WebSocket client of the hub on asynchronous handlers. Start accepts the upgrade, joins
 * the hub, and sets off a read loop and a repeating ping timer. Replies, pushes and pings go
 * through one outbox that WriteNext drains a frame at a time. The flags and the outbox have no
 * lock, so the socket's executor must run its handlers one at a time; Send and Close post to it
 * for that reason. Pending handlers hold a shared pointer to the connection, which must therefore
 * be owned by one before Start.
 */
#include "server/HubConnection.h"

#include "server/HubProtocol.h"

#include <iostream>

namespace server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

constexpr auto PingInterval = std::chrono::seconds(15);
// Silence is checked at the ping ticks, so it is noticed up to one interval late. A client last
// heard at second 1 passes the tick at 30, after 29 seconds, and is closed at the one at 45.
constexpr auto ClientTimeout = std::chrono::seconds(30);
constexpr std::size_t LargestMessage = 1024 * 1024;

}

HubConnection::HubConnection(beast::tcp_stream stream, Hub& hub, std::string playerId, std::string sessionId)
    : _socket(std::move(stream)),
      _pingTimer(_socket.get_executor()),
      _hub(hub),
      _playerId(std::move(playerId)),
      _sessionId(std::move(sessionId)) {}

// Runs once no handler or caller holds the connection any more, so the hub must outlive its
// connections.
HubConnection::~HubConnection() {
    _hub.Leave(this);
}

void HubConnection::Start(beast::http::request<beast::http::string_body> upgrade) {
    _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    _socket.read_message_max(LargestMessage);
    _socket.text(true);
    auto held = std::make_shared<beast::http::request<beast::http::string_body>>(std::move(upgrade));
    // The handler shares the request, which keeps it alive until the accept completes. The time is
    // set before KeepAlive starts, or the first tick would measure the silence from the clock's
    // epoch.
    _socket.async_accept(*held, [self = shared_from_this(), held](beast::error_code error) {
        if (error) {
            return;
        }
        self->_lastHeard = std::chrono::steady_clock::now();
        self->_hub.Join(self);
        self->Read();
        self->KeepAlive();
    });
}

void HubConnection::Send(std::string frame) {
    boost::asio::post(_socket.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
        // Frames that come before the protocol handshake or after the close message are dropped,
        // not queued.
        if (!self->_handshaken || self->_closing) {
            return;
        }
        self->_outbox.push_back(std::move(frame));
        self->WriteNext();
    });
}

void HubConnection::Close(std::string_view reason) {
    // The reason is copied because the caller's view may be gone when the posted handler runs.
    boost::asio::post(_socket.get_executor(),
                      [self = shared_from_this(), reason = std::string(reason)] { self->Finish(reason); });
}

void HubConnection::Read() {
    _socket.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) {
            // Cancelling the timer lets its handler go, and with it a reference that would keep
            // the dead connection alive until the next tick.
            self->_closing = true;
            self->_pingTimer.cancel();
            return;
        }
        self->_lastHeard = std::chrono::steady_clock::now();
        std::string text = beast::buffers_to_string(self->_buffer.data());
        // The buffer appends, so text left in it would be handled again with the next read.
        self->_buffer.consume(self->_buffer.size());
        self->OnMessages(text);
        if (!self->_closing) {
            self->Read();
        }
    });
}

void HubConnection::OnMessages(const std::string& text) {
    // One WebSocket message may carry several hub messages or a part of one. The unfinished rest
    // waits here for the next read and may not outgrow the size limit.
    _pending += text;
    for (const Json& message : HubProtocol::TakeMessages(_pending)) {
        if (_closing) {
            return;
        }
        OnMessage(message);
    }
    if (_pending.size() > LargestMessage) {
        Finish("The message is too long.");
    }
}

void HubConnection::OnMessage(const Json& message) {
    if (!_handshaken) {
        std::string reply = HubProtocol::HandshakeReply(message);
        _handshaken = true;
        _outbox.push_back(reply);
        WriteNext();
        // An accepted handshake is answered with an empty object, so any other reply is a refusal,
        // and the connection ends after sending it.
        if (reply != HubProtocol::Frame(Json::object())) {
            Finish("");
        }
        return;
    }
    if (!message.is_object()) {
        Finish("A message could not be read.");
        return;
    }
    const HubProtocol::Received received = HubProtocol::Read(message);
    if (received.Type == HubProtocol::Invocation) {
        OnInvocation(received);
    } else if (received.Type == HubProtocol::Close) {
        Finish("");
    }
}

void HubConnection::OnInvocation(const HubProtocol::Received& message) {
    const std::string& target = message.Target;
    const std::string& invocationId = message.InvocationId;
    std::string error;
    if (target == "SetPlayfabId") {
        const Json& arguments = message.Arguments;
        bool matches = arguments.size() == 1 && arguments[0].is_string() && arguments[0] == _playerId;
        if (!matches) {
            // The connection keeps its own player whatever was named, and the completion still
            // reports success.
            std::cerr << "dustward-server: a hub connection of " << _playerId << " named another player\n";
        }
    } else {
        error = "Unknown hub method '" + target + "'";
    }
    // An invocation without an id expects no completion.
    if (!invocationId.empty()) {
        _outbox.push_back(HubProtocol::CompletionOf(invocationId, error));
        WriteNext();
    }
}

// The socket allows one write at a time, and the buffer only points at the front string, so that
// string stays in the deque until its write is done. Appending to a deque does not move it. The
// WebSocket closes once the outbox has run empty, which lets the hub's close message out first.
void HubConnection::WriteNext() {
    if (_writing || _outbox.empty()) {
        return;
    }
    _writing = true;
    _socket.async_write(boost::asio::buffer(_outbox.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            self->_writing = false;
                            self->_outbox.pop_front();
                            if (error) {
                                self->_closing = true;
                                return;
                            }
                            if (!self->_outbox.empty()) {
                                self->WriteNext();
                            } else if (self->_closing) {
                                self->_socket.async_close(websocket::close_code::normal, [self](beast::error_code) {});
                            }
                        });
}

void HubConnection::KeepAlive() {
    _pingTimer.expires_after(PingInterval);
    _pingTimer.async_wait([self = shared_from_this()](beast::error_code error) {
        // The flag is checked as well, because a tick that was already queued when the timer was
        // cancelled arrives without an error.
        if (error || self->_closing) {
            return;
        }
        if (std::chrono::steady_clock::now() - self->_lastHeard > ClientTimeout) {
            self->Finish("Server timeout elapsed without receiving a message from the client.");
            return;
        }
        if (self->_handshaken) {
            self->_outbox.push_back(HubProtocol::PingMessage());
            self->WriteNext();
        }
        self->KeepAlive();
    });
}

// The first call wins: later ones return at once, so a single close message is queued. If a write
// is under way, its handler sends that message next.
void HubConnection::Finish(std::string_view error) {
    if (_closing) {
        return;
    }
    _outbox.push_back(HubProtocol::CloseMessage(error));
    _closing = true;
    _pingTimer.cancel();
    WriteNext();
}

}
