#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A hub on a free loopback port that answers the negotiation, accepts WebSockets, shakes hands and records what the
/// client sends. It has no thread: call Poll between the frames of a test.
class FakeHub {
public:
    FakeHub();
    ~FakeHub();

    /// "http://127.0.0.1:<port>/hub"
    std::string Address() const;
    void Poll();
    /// Sends a record to every connected client.
    void Push(const std::string& record);
    /// Drops every connection, as a server that restarts.
    void DropAll();

    /// The request targets of the negotiations and the upgrades, in order.
    std::vector<std::string> Targets;
    /// The records that the clients sent, without their separators.
    std::vector<std::string> Received;
    int OpenConnections() const;

private:
    struct State;

    void Accept();

    std::unique_ptr<State> _state;
};

}
