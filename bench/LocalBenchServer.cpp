#include "LocalBenchServer.h"

#include "engine/build_info/BuildInfo.h"
#include "meta/server_client/ServerConnectionConfig.h"

#include <filesystem>

namespace game {

namespace {

server::ServerOptions OptionsIn(const std::string& name) {
    const std::filesystem::path folder = engine::BuildInfo::SourceRoot() + "/build/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    server::ServerOptions options;
    options.Port = 0;
    options.DataFolder = folder.string();
    options.Threads = 2;
    return options;
}

}

LocalBenchServer::LocalBenchServer(const std::string& name) : _server(OptionsIn(name)) {
    _server.Start();
    ServerConnectionConfig::OverrideServerUrl("http://127.0.0.1:" + std::to_string(_server.Port()));
}

LocalBenchServer::~LocalBenchServer() {
    _server.Stop();
}

}
