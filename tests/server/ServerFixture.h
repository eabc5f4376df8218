#pragma once

#include "server/GameServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace server {

/// A reply as a client sees it: headers in the order they came, the body inflated.
struct TestReply {
    int Status = 0;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;

    Json BodyJson() const;
    /// The first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
};

/// An empty folder of the test's own under the system's temporary one, removed with what it holds when it goes.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A real server on a free loopback port over a folder of its own, and a small HTTP client to talk to it.
class ServerFixture : public testing::Test {
protected:
    struct Player {
        std::string Id;
        std::string Token;
    };

    ServerFixture();
    ~ServerFixture() override;

    /// Stops the server and starts a new one over the same folder, as after a restart.
    void Restart();

    struct Call {
        std::string Method = "POST";
        std::string Token;
        std::vector<std::pair<std::string, std::string>> Headers;
        bool Gzip = false;
    };
    TestReply Send(const std::string& path, const std::string& body, const Call& call);
    TestReply Post(const std::string& path, const Json& body, const std::string& token = "");
    Json PostJson(const std::string& path, const Json& body, const std::string& token = "");
    Player Login(const std::string& deviceId);

    unsigned short Port() const { return _server->Port(); }

    TestFolder _ownFolder;
    std::string _folder = _ownFolder.Path().string();
    std::unique_ptr<GameServer> _server;
};

}
