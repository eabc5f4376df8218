#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace game {

/// A server that takes every connection and never answers, as a server does that hangs: scripts point the game at it
/// to see a boot that stalls. It listens on a free port of this machine until it is stopped.
class StallingServer final {
public:
    ~StallingServer();

    /// Listens, once; gives the address to point the game at.
    const std::string& Start();
    /// Closes the listener and every connection it holds.
    void Stop();
    /// The address while it listens; empty otherwise.
    const std::string& Url() const { return _url; }

private:
    int _listener = -1;
    std::string _url;
    std::atomic<bool> _running = false;
    std::thread _acceptor;
    std::vector<int> _held;  ///< Touched by the acceptor alone until it has been joined.

    void Accept();
};

}
