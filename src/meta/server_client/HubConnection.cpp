/*
 * Keeps a two-way message connection to a server hub over a WebSocket and restores it after a
 * loss. Start negotiates over HTTP for a token, opens the socket with it and sends a handshake;
 * only once that is answered do Send and the registered handlers work. Failures on the way meet in
 * OnDropped, which resets the connection state and schedules a new negotiation. Stop sets a flag
 * that the delayed and network callbacks check, so a late one does not revive the connection.
 */
#include "meta/server_client/HubConnection.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Text.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/scene/Time.h"
#include "meta/server_client/HubProtocol.h"

namespace game {

namespace {

/// The address with "/negotiate" put before its query.
std::string NegotiateUrl(const std::string& url) {
    const std::size_t query = url.find('?');
    const std::string path = url.substr(0, query);
    const std::string rest = query == std::string::npos ? "?" : url.substr(query) + "&";
    return path + "/negotiate" + rest + "negotiateVersion=1";
}

std::string WebSocketUrl(const std::string& url, const std::string& connectionToken) {
    std::string socket = url;
    if (socket.starts_with("https://")) {
        // The 8 and the 7 below are the lengths of the prefixes being replaced. An address with
        // neither prefix is kept as it is.
        socket = "wss://" + socket.substr(8);
    } else if (socket.starts_with("http://")) {
        socket = "ws://" + socket.substr(7);
    }
    if (!connectionToken.empty()) {
        socket += (socket.find('?') == std::string::npos ? "?" : "&") + ("id=" + engine::Http::Escape(connectionToken));
    }
    return socket;
}

}

HubConnection::HubConnection(std::string url, RetryPolicy retryPolicy)
    : _url(std::move(url)), _retryPolicy(std::move(retryPolicy)) {}

void HubConnection::On(const std::string& target, Handler handler) {
    // One handler is kept per target, so registering again replaces the earlier one.
    _handlers[target] = std::move(handler);
}

void HubConnection::Start() {
    _stopped = false;
    Negotiate();
}

void HubConnection::Negotiate() {
    Ref<HubConnection> self(this);
    engine::HttpRequest request = engine::HttpRequest::Post(NegotiateUrl(_url), "", "text/plain");
    request.TimeoutSeconds = 15;
    engine::Http::Send(request, [self](const engine::HttpResponse& response) {
        // Stop may have been called while the request was under way, and the answer must then not
        // open a socket.
        if (self->_stopped) {
            return;
        }
        if (response.Result != engine::HttpResult::Success) {
            self->OnDropped("negotiation failed: " +
                            (response.Error.empty() ? std::to_string(response.Status) : response.Error));
            return;
        }
        std::string token;
        engine::Guard([&] {
            const engine::Json answer = engine::Json::Parse(response.Text);
            const engine::Json* found = answer.Find("connectionToken");
            // connectionToken is preferred and connectionId is the fallback. If neither yields
            // text the token stays empty, and the socket is opened without an id parameter.
            if (!found) {
                found = answer.Find("connectionId");
            }
            token = found && found->IsText() ? found->AsText() : std::string();
        });
        self->OnNegotiated(token);
    });
}

void HubConnection::OnNegotiated(const std::string& connectionToken) {
    Open(WebSocketUrl(_url, connectionToken));
}

void HubConnection::Open(const std::string& webSocketUrl) {
    Ref<HubConnection> self(this);
    engine::WebSocket::Handlers handlers;
    handlers.Opened = [self] { self->OnOpened(); };
    handlers.Received = [self](const std::string& text) { self->OnReceived(text); };
    handlers.Closed = [self](const std::string& error) { self->OnDropped(error); };
    _socket = engine::WebSocket::Open(webSocketUrl, {}, std::move(handlers));
}

void HubConnection::OnOpened() {
    // An open socket is not yet a usable connection: _handshakeDone stays false until the server
    // answers this.
    engine::WebSocket::Send(_socket, HubProtocol::Handshake());
    _lastSent = engine::Time::Real();
}

void HubConnection::OnReceived(const std::string& text) {
    // Text gathers in _buffer across calls, so a record that arrives in pieces can be completed
    // later.
    _buffer += text;
    for (const engine::Json& record : HubProtocol::TakeRecords(_buffer)) {
        // Handling one record can run a listener that calls Stop, so the flag is tested again
        // before the next.
        if (_stopped) {
            return;
        }
        OnMessage(record);
    }
}

void HubConnection::OnMessage(const engine::Json& message) {
    // The first record on a new socket is taken as the handshake answer and never reaches the
    // handlers.
    if (!_handshakeDone) {
        const std::string error = HubProtocol::HandshakeError(message);
        if (!error.empty()) {
            Error.Raise("handshake refused: " + error);
            OnDropped(error);
            return;
        }
        // Set before the events are raised, so that a listener can already call Send.
        _handshakeDone = true;
        // The count restarts only after a completed handshake; a socket that opens but is refused
        // keeps moving the retry policy forward.
        _retries = 0;
        KeepAlive();
        _everConnected ? Reconnected.Raise() : Connected.Raise();
        _everConnected = true;
        return;
    }
    const engine::Json* type = message.Find("type");
    if (!type || !type->IsInteger()) {
        return;
    }
    const auto kind = static_cast<HubProtocol::MessageType>(type->AsInteger());
    if (kind == HubProtocol::MessageType::Close) {
        const engine::Json* error = message.Find("error");
        OnDropped(error && error->IsText() ? error->AsText() : "closed by the server");
        return;
    }
    if (kind != HubProtocol::MessageType::Invocation) {
        return;
    }
    const std::string target = message["target"].IsText() ? message["target"].AsText() : std::string();
    const auto handler = _handlers.find(target);
    if (handler != _handlers.end()) {
        const engine::Json& arguments = message["arguments"];
        // Handlers take a single value: the first argument, or an empty Json when there is none.
        // Further arguments are not passed on.
        handler->second(arguments.Size() > 0 ? arguments.At(0) : engine::Json());
    }
}

bool HubConnection::Send(const std::string& target, std::vector<engine::Json> arguments) {
    // Nothing is queued before the handshake or during a reconnect; false tells the caller that
    // the message was not sent.
    if (!_handshakeDone) {
        return false;
    }
    engine::WebSocket::Send(_socket, HubProtocol::Invocation(target, std::move(arguments)));
    _lastSent = engine::Time::Real();
    return true;
}

void HubConnection::Stop() {
    // The flag goes up before the socket is closed, so a close notice that follows is ignored by
    // OnDropped.
    _stopped = true;
    _handshakeDone = false;
    if (_socket != 0) {
        engine::WebSocket::Send(_socket, HubProtocol::Close());
        engine::WebSocket::Close(_socket);
        _socket = 0;
    }
}

void HubConnection::OnDropped(const std::string& error) {
    if (_stopped) {
        return;
    }
    if (_socket != 0) {
        engine::WebSocket::Close(_socket);
        _socket = 0;
    }
    // The state is reset before the events are raised, so a Send from a listener returns false.
    // Clearing the buffer keeps half a record of the old socket from being joined to the new one's
    // handshake answer.
    _handshakeDone = false;
    _buffer.clear();
    if (!error.empty()) {
        Error.Raise(error);
    }
    // Raised even when the error is empty, unlike Error above.
    Reconnecting.Raise(error);
    ScheduleReconnect();
}

void HubConnection::ScheduleReconnect() {
    // The policy gets the number of retries already made, so it sees 0 for the first, then 1, then
    // 2. Without a policy each wait is 5 seconds.
    const double delay = _retryPolicy ? _retryPolicy(_retries) : 5.0;
    ++_retries;
    Ref<HubConnection> self(this);
    RoutineHelper::InvokeWithDelayRealtime(
        [self] {
            // Checked when the delay ends, as Stop does not cancel the timer.
            if (!self->_stopped) {
                self->Negotiate();
            }
        },
        static_cast<float>(delay));
}

/// Pings the server while the connection is quiet, so that neither side takes it for dead.
void HubConnection::KeepAlive() {
    Ref<HubConnection> self(this);
    // Each call takes a new number, which retires timers of an earlier connection. If timer 3 is
    // still waiting when a reconnect starts number 4, it finds the mismatch and ends, leaving one
    // chain running.
    const int generation = ++_keepAliveGeneration;
    RoutineHelper::InvokeWithDelayRealtime(
        [self, generation] {
            if (self->_stopped || !self->_handshakeDone || generation != self->_keepAliveGeneration) {
                return;
            }
            // Ordinary sends also move _lastSent, so a busy connection needs no ping. The test
            // runs once per interval, so a send shortly after one check puts the ping off to the
            // check after next.
            if (engine::Time::Real() - self->_lastSent >= PingIntervalSeconds) {
                engine::WebSocket::Send(self->_socket, HubProtocol::Ping());
                self->_lastSent = engine::Time::Real();
            }
            self->KeepAlive();
        },
        static_cast<float>(PingIntervalSeconds));
}

}
