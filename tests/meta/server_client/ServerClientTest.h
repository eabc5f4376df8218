#pragma once

#include "meta/server_client/ServerConnectionConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <chrono>
#include <functional>

namespace game {

/// A clean engine whose game servers all point at a listener on loopback.
class ServerClientTest : public EngineTest {
protected:
    ServerClientTest() { ServerConnectionConfig::OverrideServerUrl(Server.Address()); }

    /// Runs frames, serving the listener and anything else that polls, until the condition holds or 20 s pass.
    template <class Condition>
    void RunUntil(Condition done, const std::function<void()>& poll = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Server.Poll();
            if (poll) {
                poll();
            }
        }
    }

    /// A reply with a body and, before it, any headers ("Name: value\r\n" each).
    static std::string Ok(const std::string& body, const std::string& headers = {}) {
        return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    static std::string Status(int status) {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    engine::LoopbackListener Server;
};

}
