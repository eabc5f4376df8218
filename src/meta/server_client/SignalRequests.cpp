/*
 * Keeps one realtime hub connection for the current player and turns the server's pushes into
 * calls on the friends, clan, purchase and session code. Connect takes the active server's address
 * to Create, which checks the player and the address, closes the old hub, builds a new one,
 * subscribes to it and starts it. The hub's events then drive _isConnected, and each connect or
 * reconnect sends the player id. Create stores that id and the token to decide whether a later
 * call needs a new connection at all.
 */
#include "meta/server_client/SignalRequests.h"

#include "engine/format/Format.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/HubConnection.h"
#include "meta/server_client/SafeUrl.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/FriendsRequests.h"

#include <random>

namespace game {

namespace {

// None when the argument is not a JSON object or the guarded read reports failure, so a
// half-filled payload is not passed on.
template <class T>
std::optional<T> ReadPayload(const engine::Json& argument) {
    if (!argument.IsObject()) {
        return std::nullopt;
    }
    T payload;
    if (!engine::Guard([&] { engine::Serializer::Read(payload, argument); })) {
        return std::nullopt;
    }
    return payload;
}

double UniformRandom() {
    // Seeded once, on the first call; later delays continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}

SignalRequests::~SignalRequests() {
    Close();
}

double SignalRequests::GetNextRetryDelay(int previousRetries, double random) {
    // The first retry waits 2 to 7 seconds; with 3 retries behind it and random 0.5 the delay is
    // 2.5 + 17 = 19.5. The random part spreads out clients that lost the hub at the same moment.
    return 5.0 * random + (5.0 * previousRetries + 2.0);
}

bool SignalRequests::Connect(bool force, const std::optional<std::string>& token) {
    return Create(ServerRegistry::SignalUrl(), force, token);
}

std::string SignalRequests::BuildAddress(const std::string& address, const std::optional<std::string>& token,
                                         const std::optional<std::string>& targetServer) {
    std::string built = address;
    bool hasQuery = false;
    if (token && !token->empty()) {
        built += "?access_token=" + engine::Http::Escape(*token);
        hasQuery = true;
    }
    // The test is for presence only: an empty target still adds "target=". Without a token the
    // target opens the query itself, as in "?target=eu".
    if (targetServer) {
        built += (hasQuery ? "&" : "?") + ("target=" + engine::Http::Escape(*targetServer));
    }
    return built;
}

bool SignalRequests::Create(const std::string& address, bool force, const std::optional<std::string>& token) {
    const std::string playerId = PlayfabId();
    // A player known only locally gets no hub. Leaving here changes no state, so an existing
    // connection stays as it is.
    if (address.empty() || playerId.empty() || playerId == CurrentPlayerId::LocalId) {
        return false;
    }
    // A call without a token counts as having the same one, so it does not cause a reconnect by
    // itself.
    const bool sameToken = !token || token == _connectedJwtToken;
    // _isConnected is false while a hub is still connecting or reconnecting, so a call in that
    // state replaces the hub instead of being skipped.
    if (_isConnected && playerId == _connectedPlayfabId && !force && sameToken) {
        engine::Log::Info("Skip HubConnection open " + playerId);
        return false;
    }
    // Checked before the old hub is closed, so a refused address leaves the running connection and
    // its stored player and token in place.
    if (!SafeUrl::IsAllowed(address)) {
        engine::Log::Warning("[SignalRequests] Refused a hub address that is neither https nor loopback http");
        return false;
    }
    _connectedPlayfabId = playerId;
    _connectedJwtToken = token;
    Close();
    _isConnected = false;
    const std::optional<std::string> target = ServerRegistry::SignalTargetServer();
    engine::Log::Info("[SignalRequests] Creating HubConnection: " + address + " target=" + target.value_or(""));
    _hub = New<HubConnection>(BuildAddress(address, token, target),
                              [](int retries) { return GetNextRetryDelay(retries, UniformRandom()); });
    // The handlers must be in place before Start, or an early event could find no one listening.
    Subscribe(*_hub);
    _hub->Start();
    return true;
}

void SignalRequests::Subscribe(HubConnection& hub) {
    // The push handlers keep this Handle and test it before reaching into the service, so an empty
    // handle turns a push into no more than a log line.
    Handle<SignalRequests> self(this);
    hub.On("RefreshFriends", [self](const engine::Json&) {
        engine::Log::Info("HubConnection OnRefreshFriends");
        if (self && self->Server()) {
            self->Server()->Friends().OnSignal({});
        }
    });
    hub.On("RefreshClan", [self](const engine::Json& argument) {
        engine::Log::Info("HubConnection OnRefreshClan");
        // An unreadable payload still refreshes the clan: OnSignal then gets a default event.
        const std::optional<ClanRequests::RefreshClanEvent> payload =
            ReadPayload<ClanRequests::RefreshClanEvent>(argument);
        if (self && self->Server()) {
            self->Server()->Clan().OnSignal(payload.value_or(ClanRequests::RefreshClanEvent{}));
        }
    });
    hub.On("XCoinBalanceChanged", [self](const engine::Json& argument) {
        const std::optional<XCoinBalanceChangedEvent> payload = ReadPayload<XCoinBalanceChangedEvent>(argument);
        engine::Log::Info(engine::Format("HubConnection OnXCoinBalanceChanged balance={0} delta={1}",
                                         payload ? std::to_string(payload->Balance) : "",
                                         payload ? std::to_string(payload->Delta) : ""));
        if (self && self->Profile()) {
            // The pointer refers to a local of this handler and is valid only during the call;
            // null means that the payload could not be read.
            self->Profile()->Purchases().OnXCoinBalanceChanged(payload ? &*payload : nullptr);
        }
    });
    hub.On("SessionKicked", [self](const engine::Json& argument) {
        const std::optional<SessionKickedMessage> payload = ReadPayload<SessionKickedMessage>(argument);
        if (self) {
            self->OnSessionKicked(payload ? &*payload : nullptr);
        }
    });
    hub.Connected.Add(*this, [self] { self->OnConnected(); });
    hub.Reconnected.Add(*this, [self] { self->OnReconnected(); });
    hub.Reconnecting.Add(*this, [self](const std::string& message) {
        // With the flag cleared, a Create during the outage opens a new hub rather than skipping.
        self->_isConnected = false;
        engine::Log::Info("HubConnection OnReconnecting " + message);
    });
    hub.Closed.Add(*this, [self] {
        self->_isConnected = false;
        engine::Log::Info("HubConnection closed");
    });
    hub.Error.Add(*this, [](const std::string& error) { engine::Log::Info("HubConnection OnError " + error); });
}

void SignalRequests::OnConnected() {
    _isConnected = true;
    engine::Log::Info("HubConnection connected, PlayfabId=" + _connectedPlayfabId);
    SendPlayfabId();
}

void SignalRequests::OnReconnected() {
    _isConnected = true;
    engine::Log::Info("HubConnection reconnected");
    SendPlayfabId();
}

// Sends the id that Create stored for this connection, not the one current at the time of the
// call. A missing hub and a refused send both end in the error log; the id goes out again with the
// next connect or reconnect.
void SignalRequests::SendPlayfabId() {
    engine::Log::Info("[SignalRequests] Sending SetPlayfabId with " + _connectedPlayfabId);
    if (_hub && _hub->Send("SetPlayfabId", {engine::Json(_connectedPlayfabId)})) {
        engine::Log::Info("[SignalRequests] SetPlayfabId sent successfully");
    } else {
        engine::Log::Error("[SignalRequests] Failed to send SetPlayfabId: not connected");
    }
}

void SignalRequests::Close() {
    // The member is emptied first, so a nested Close finds nothing to do, while the local Ref
    // keeps the hub alive until Stop has returned.
    const Ref<HubConnection> hub = std::exchange(_hub, nullptr);
    _isConnected = false;
    if (!hub) {
        return;
    }
    // The events are cleared before Stop, so that a deliberate stop does not call back into this
    // service, which may be in its destructor or about to open the next hub.
    hub->Connected = {};
    hub->Reconnected = {};
    hub->Reconnecting = {};
    hub->Closed = {};
    hub->Error = {};
    // Guarded because the destructor comes through here too, and an exception leaving a destructor
    // ends the program.
    engine::Guard([&] { hub->Stop(); });
}

// Passes a kick on only when it names the session this device holds. If the current session is
// "a", a kick for "b" is logged and ignored, as is one without a session id or one that arrives
// while no session is active.
void SignalRequests::OnSessionKicked(const SessionKickedMessage* message) {
    const std::string sessionId = message ? message->SessionId : std::string();
    engine::Log::Warning("HubConnection OnSessionKicked: SessionId=" + sessionId +
                         ", Reason=" + (message ? message->Reason : std::string()));
    SessionManager* session = SessionManager::Instance();
    const std::optional<std::string> current = session ? session->SessionId() : std::nullopt;
    if (!current || current->empty() || sessionId.empty()) {
        engine::Log::Info("[SignalRequests] Ignoring SessionKicked - no active session or SessionId empty: " +
                          sessionId);
        return;
    }
    if (sessionId != *current) {
        engine::Log::Info("[SignalRequests] Ignoring SessionKicked for different session: " + sessionId +
                          " (my: " + *current + ")");
        return;
    }
    // message cannot be null here: a null one gives an empty sessionId, which has already returned
    // above.
    session->NotifySessionKicked(message->Reason.empty() ? std::string("Session kicked by another device")
                                                         : message->Reason);
}

DESCRIBE(SessionKickedMessage) {
    FIELD(PlayerId);
    FIELD(SessionId);
    FIELD(Reason);
    FIELD(Timestamp);
}

DESCRIBE(XCoinBalanceChangedEvent) {
    FIELD(Balance);
    FIELD(Delta);
}

}
