#pragma once

#include <string>
#include <sys/types.h>

namespace game {

/// The game's own server, started for one test from the program built beside the test, on a free loopback port and
/// over a data folder of the test's own. It is stopped when the object goes.
class ServerProcess {
public:
    /// Starts it; Address() stays empty when there is no server program or it did not come up.
    explicit ServerProcess(const std::string& dataFolder);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// "http://127.0.0.1:<port>", once it listens.
    const std::string& Address() const { return _address; }

private:
    void ReadAddress(int output);

    pid_t _pid = -1;
    int _output = -1;
    std::string _address;
};

}
