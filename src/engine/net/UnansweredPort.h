#pragma once

#include <string>

namespace engine {

/// A loopback port that this process holds without listening on it: a connection to it is refused at once, and no
/// other program can take the port while the process lives. A harness points the game at it to play without a
/// server, whatever else runs on the machine.
class UnansweredPort {
public:
    /// The one port of this process, taken on first use. Children that it forks keep it too.
    static const UnansweredPort& OfThisProcess();

    UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;
    ~UnansweredPort();

    int Port() const { return _port; }
    /// "http://127.0.0.1:<port>"
    std::string Url() const;

private:
    int _socket = -1;
    int _port = 0;
};

}
