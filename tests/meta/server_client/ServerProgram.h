#pragma once

#include <string>

namespace game {

/// The game's own server program, dustward-server from the same build, on a free loopback port over a folder of its
/// own, for as long as this object lives.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& dataFolder);
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    ~ServerProgram();

    /// "http://127.0.0.1:<port>"; empty when the program did not start.
    const std::string& Address() const { return _address; }

private:
    int _process = -1;
    std::string _address;
};

}
