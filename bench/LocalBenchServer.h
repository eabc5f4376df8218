#pragma once

#include "server/GameServer.h"

#include <string>

namespace game {

/// A game server in this process, on its own threads, as a server on the same machine would run, with a fresh data
/// folder under build/; the game is pointed at it while it lives, and it stops with its owner.
class LocalBenchServer {
public:
    /// The data folder is build/NAME, emptied first.
    explicit LocalBenchServer(const std::string& name);
    ~LocalBenchServer();
    LocalBenchServer(const LocalBenchServer&) = delete;
    LocalBenchServer& operator=(const LocalBenchServer&) = delete;

    /// Where a benchmark's game finds its server: this server while one lives, otherwise a port of the process's own
    /// where nothing answers, so that a server that a player runs on this machine never takes part.
    static std::string GameServerUrl();

private:
    std::string Url() const;

    server::GameServer _server;
};

}
