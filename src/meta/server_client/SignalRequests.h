#pragma once

#include "meta/server_client/ServerComponent.h"

#include <optional>
#include <string>

namespace game {

class HubConnection;

/// The payload of the "SessionKicked" push.
struct SessionKickedMessage {
    std::string PlayerId;
    std::string SessionId;
    std::string Reason;
    std::int64_t Timestamp = 0;
};

/// The payload of the "XCoinBalanceChanged" push.
struct XCoinBalanceChangedEvent {
    std::int32_t Balance = 0;
    std::int32_t Delta = 0;
};

/// The realtime hub service: one connection over which the server pushes refreshes of the friends, the clan and the
/// web-shop balance, and the kick of this session. The client tells the hub its player with "SetPlayfabId". The token
/// goes into the address's query and is never logged.
class SignalRequests final : public ServerComponent {
public:
    /// A service that goes takes its connection with it.
    ~SignalRequests() override;

    /// The reconnect delay: 5·r + 5·n + 2 seconds, r uniform in [0, 1], n the retries so far. It never gives up.
    static double GetNextRetryDelay(int previousRetries, double random);

    bool IsConnected() const { return _isConnected; }
    const std::string& ConnectedPlayfabId() const { return _connectedPlayfabId; }

    /// Opens the hub of the active server; returns whether a connection was started.
    bool Connect(bool force, const std::optional<std::string>& token);
    bool Create(const std::string& address, bool force, const std::optional<std::string>& token);
    void Close();

    /// The address with its query: the token after "access_token=", then the target server, both escaped.
    static std::string BuildAddress(const std::string& address, const std::optional<std::string>& token,
                                    const std::optional<std::string>& targetServer);

    void OnSessionKicked(const SessionKickedMessage* message);

private:
    void Subscribe(HubConnection& hub);
    void OnConnected();
    void OnReconnected();
    void SendPlayfabId();

    bool _isConnected = false;
    Ref<HubConnection> _hub;
    std::string _connectedPlayfabId;
    std::optional<std::string> _connectedJwtToken;
};

}
