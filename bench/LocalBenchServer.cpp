/*
 * Runs a game server on a free local port and publishes it through `running`, from which
 * GameServerUrl picks the address for a benchmark's launch settings.
 */
#include "LocalBenchServer.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/net/UnansweredPort.h"
#include "meta/server_client/ServerConnectionConfig.h"

#include <filesystem>

namespace game {

namespace {

const LocalBenchServer* running = nullptr;

server::ServerOptions OptionsIn(const std::string& name) {
    const std::filesystem::path folder = engine::BuildInfo::SourceRoot() + "/build/" + name;
    // Emptied before the server is constructed, so nothing from an earlier run is loaded.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    server::ServerOptions options;
    // Port 0 lets the system choose a free port, so Url is asked for only after Start.
    options.Port = 0;
    options.DataFolder = folder.string();
    options.Threads = 2;
    return options;
}

}

LocalBenchServer::LocalBenchServer(const std::string& name) : _server(OptionsIn(name)) {
    _server.Start();
    ServerConnectionConfig::OverrideServerUrl(Url());
    running = this;
}

LocalBenchServer::~LocalBenchServer() {
    // Cleared before the stop, so that GameServerUrl no longer hands out this address.
    running = nullptr;
    _server.Stop();
}

std::string LocalBenchServer::GameServerUrl() {
    return running ? running->Url() : engine::UnansweredPort::OfThisProcess().Url();
}

std::string LocalBenchServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_server.Port());
}

}
