/*
 * Opens connections to addresses where no WebSocket answers and checks that they end through the
 * Closed handler with a reason and without Opened having run. The fixture drives the client's
 * frames and the local listener in turn, so neither side waits for the other.
 */
#include "engine/net/UnansweredPort.h"
#include "engine/net/WebSocket.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <gmock/gmock.h>

#include <chrono>

namespace engine {
namespace {

class WebSocketTest : public EngineTest {
protected:
    /// Opens the address and runs frames until the connection ends; gives why it ended.
    std::optional<std::string> ClosedReason(const std::string& url) {
        std::optional<std::string> reason;
        bool opened = false;
        WebSocket::Handlers handlers{.Opened = [&] { opened = true; },
                                     .Closed = [&](const std::string& error) { reason = error; }};
        WebSocket::Open(url, {}, std::move(handlers));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Without a deadline, a connection that never reports its end would hang the run. After 20
        // seconds the empty result fails the ASSERT_TRUE in the test.
        while (!reason && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Server.Poll();
        }
        EXPECT_FALSE(opened) << url;
        return reason;
    }

    LoopbackListener Server;
};

TEST_F(WebSocketTest, APeerThatIsNoWebSocketEndsTheConnectionWithItsReason) {
    // The substring keeps its colon, so it can follow the host directly.
    const std::string port = Server.Address().substr(Server.Address().rfind(':'));
    const struct {
        std::string Url;
        std::string Reason;
    } cases[] = {
        {"ws://127.0.0.1" + port + "/hub", ""},
        {"wss://127.0.0.1:" + std::to_string(UnansweredPort::OfThisProcess().Port()) + "/hub", ""},
        {"http://127.0.0.1" + port + "/hub", "not a ws:// or wss:// address"},
    };
    for (const auto& entry : cases) {
        const std::optional<std::string> reason = ClosedReason(entry.Url);
        ASSERT_TRUE(reason.has_value()) << entry.Url;
        EXPECT_FALSE(reason->empty()) << entry.Url;
        // An empty expected reason accepts whatever non-empty text came back.
        if (!entry.Reason.empty()) {
            EXPECT_EQ(*reason, entry.Reason);
        }
    }
}

}
}
