#pragma once

#include "server/ServerRequest.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace server {

/// One open hub connection as the hub sees it: whose it is and how to send it a message. Sending never blocks.
class HubClient {
public:
    virtual ~HubClient() = default;
    virtual const std::string& PlayerId() const = 0;
    virtual const std::string& SessionId() const = 0;
    virtual void Send(std::string frame) = 0;
    /// Ends the connection after what was sent before.
    virtual void Close(std::string_view reason) = 0;
};

/// The realtime hub: the open connections by player, the negotiated connection tokens, and the pushes that the
/// HTTP handlers send ("RefreshFriends", "RefreshClan", "XCoinBalanceChanged", "SessionKicked"). Thread-safe.
class Hub {
public:
    void Join(const std::shared_ptr<HubClient>& client);
    void Leave(const HubClient* client);

    /// A connection token for the player; a connection that names it must be the same player's.
    std::string Negotiate(const std::string& playerId);
    /// Whether the token was negotiated for the player; each token is taken once.
    bool TakeNegotiation(const std::string& connectionToken, const std::string& playerId);

    /// Sends an invocation with one argument to every connection of the player.
    void Push(const std::string& playerId, std::string_view target, const Json& argument);
    /// Sends the same invocation to every connection of each of the players, framing it once for all.
    void PushToEach(const std::vector<std::string>& playerIds, std::string_view target, const Json& argument);
    /// Tells the connections of the player that the session ended; the message names that old session. The
    /// connections opened under it are then closed, so that the old device hears nothing more of the account.
    void KickSession(const std::string& playerId, const std::string& sessionId, long long now);

    std::size_t ConnectionCount() const;

private:
    /// The open connections of the player; the caller holds the lock.
    void CollectReceivers(const std::string& playerId, std::vector<std::shared_ptr<HubClient>>& receivers) const;

    mutable std::mutex _lock;
    std::unordered_multimap<std::string, std::weak_ptr<HubClient>> _clients;
    std::unordered_map<std::string, std::string> _negotiations;
};

}
