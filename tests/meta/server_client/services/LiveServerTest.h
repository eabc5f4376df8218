#pragma once

#include "ServerProcess.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/AuthMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "support/EngineTest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// Two players, A and B, each logged in on a device of its own against the game's own server, which the test starts
/// on a port of its own. Without a server program beside the tests A and B stay empty: SKIP_WITHOUT_SERVER skips.
class LiveServerTest : public EngineTest {
protected:
    LiveServerTest(const std::string& deviceOfA, const std::string& deviceOfB)
        : Process(std::make_unique<ServerProcess>(TemporaryFolder())) {
        if (!HasServer()) {
            return;
        }
        ServerConnectionConfig::OverrideServerUrl(Process->Address());
        A = Login(deviceOfA);
        B = Login(deviceOfB);
    }

    bool HasServer() const { return !Process->Address().empty(); }

    /// Runs frames until the condition holds; false after ten seconds without it.
    template <class Condition>
    bool RunUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            RunFrames();
        }
        return true;
    }

    /// A fresh profile for the device's account, its request client holding the session's token.
    Ref<PlayerProfile> Login(const std::string& device) {
        auto client = New<ServerHttpRequests>();
        std::optional<AuthResponse> login;
        client->LoginByDevice(device, [&](const AuthResponse* reply, bool success) {
            login = success && reply ? *reply : AuthResponse{};
        });
        RunUntil([&] { return login.has_value(); });
        auto profile = New<PlayerProfile>(login->PlayerId, New<ProfileModel>(), ProfileConfigs{});
        profile->Server().Requests().SetAuthToken(login->Token);
        return profile;
    }

    ServerHttpRequests& Of(const Ref<PlayerProfile>& player) { return player->Server().Requests(); }

    std::unique_ptr<ServerProcess> Process;
    Ref<PlayerProfile> A;
    Ref<PlayerProfile> B;
};

#define SKIP_WITHOUT_SERVER()                                                                                          \
    if (!HasServer()) {                                                                                                \
        GTEST_SKIP() << "dustward-server is not built beside the tests";                                               \
    }

}
