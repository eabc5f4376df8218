/*
 * Keeps the open connections by player and the connection tokens still waiting for their socket,
 * with one mutex guarding both maps. Connections are held weakly, so the hub does not keep a
 * client alive. A push gathers shared pointers under the lock, releases it, frames the message
 * once and hands it to each receiver.
 */
#include "server/Hub.h"

#include "server/HubProtocol.h"
#include "server/RandomText.h"

#include <vector>

namespace server {

namespace {

constexpr std::size_t ConnectionTokenBytes = 16;
constexpr std::size_t MostPendingNegotiations = 10000;

}

void Hub::Join(const std::shared_ptr<HubClient>& client) {
    std::lock_guard lock(_lock);
    _clients.emplace(client->PlayerId(), client);
}

// Called from a client's destructor, the weak pointer has already expired and cannot be matched,
// so the first expired entry of the player is erased instead. Each leaving client removes at most
// one entry.
void Hub::Leave(const HubClient* client) {
    std::lock_guard lock(_lock);
    auto [first, last] = _clients.equal_range(client->PlayerId());
    for (auto entry = first; entry != last; ++entry) {
        auto held = entry->second.lock();
        if (!held || held.get() == client) {
            _clients.erase(entry);
            return;
        }
    }
}

std::string Hub::Negotiate(const std::string& playerId) {
    std::string token = RandomText::Hex(ConnectionTokenBytes);
    std::lock_guard lock(_lock);
    // Tokens that no connection takes are not expired one by one. At 10000 pending the whole table
    // is emptied, and tokens issued before that are then refused.
    if (_negotiations.size() >= MostPendingNegotiations) {
        _negotiations.clear();
    }
    _negotiations[token] = playerId;
    return token;
}

bool Hub::TakeNegotiation(const std::string& connectionToken, const std::string& playerId) {
    std::lock_guard lock(_lock);
    auto found = _negotiations.find(connectionToken);
    // Another player's attempt leaves the token in place for its owner.
    if (found == _negotiations.end() || found->second != playerId) {
        return false;
    }
    _negotiations.erase(found);
    return true;
}

void Hub::Push(const std::string& playerId, std::string_view target, const Json& argument) {
    PushToEach({playerId}, target, argument);
}

void Hub::PushToEach(const std::vector<std::string>& playerIds, std::string_view target, const Json& argument) {
    // Declared outside the locked block because dropping the last reference to a HubConnection
    // runs Leave, which takes this same mutex.
    std::vector<std::shared_ptr<HubClient>> receivers;
    {
        std::lock_guard lock(_lock);
        for (const std::string& playerId : playerIds) {
            CollectReceivers(playerId, receivers);
        }
    }
    if (receivers.empty()) {
        return;
    }
    const std::string frame = HubProtocol::InvocationOf(target, argument);
    for (const auto& client : receivers) {
        client->Send(frame);
    }
}

void Hub::CollectReceivers(const std::string& playerId, std::vector<std::shared_ptr<HubClient>>& receivers) const {
    auto [first, last] = _clients.equal_range(playerId);
    for (auto entry = first; entry != last; ++entry) {
        if (auto client = entry->second.lock()) {
            receivers.push_back(client);
        }
    }
}

void Hub::KickSession(const std::string& playerId, const std::string& sessionId, long long now) {
    // The message goes out before the closing starts, since a closing connection drops later
    // sends.
    Push(playerId, "SessionKicked",
         {{"PlayerId", playerId},
          {"SessionId", sessionId},
          {"Reason", "Session kicked by another device"},
          {"Timestamp", now}});
    std::vector<std::shared_ptr<HubClient>> kicked;
    {
        std::lock_guard lock(_lock);
        auto [first, last] = _clients.equal_range(playerId);
        for (auto entry = first; entry != last; ++entry) {
            if (auto client = entry->second.lock(); client && client->SessionId() == sessionId) {
                kicked.push_back(client);
            }
        }
    }
    for (const auto& client : kicked) {
        client->Close("The session ended.");
    }
}

std::size_t Hub::ConnectionCount() const {
    std::lock_guard lock(_lock);
    return _clients.size();
}

}
