/*
 * Checks the hub connection from its message format up to its behaviour on a live link. The
 * HubProtocolTest cases call static functions with fixed input. The SignalRequestsTest cases
 * connect a SignalRequests to a FakeHub in the same process, which records request targets and
 * messages and can push messages or drop connections. The hub answers only while it is polled, so
 * waiting goes through the fixture's RunUntil.
 */
#include "FakeHub.h"
#include "ServerClientTest.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/HubProtocol.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/SignalRequests.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;

TEST(HubProtocolTest, RecordsAreSplitAtTheirSeparatorAndAPartialOneWaits) {
    // Holds a complete record, a complete one that is not JSON and the start of a third. The bad
    // record is discarded without harming its neighbours, and the unfinished one stays in the
    // buffer until the rest arrives.
    std::string buffer = std::string(R"({"type":6})") + HubProtocol::RecordSeparator + "not json" +
                         HubProtocol::RecordSeparator + R"({"type":1,"tar)";
    const std::vector<engine::Json> records = HubProtocol::TakeRecords(buffer);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["type"].AsInteger(), 6);
    EXPECT_EQ(buffer, R"({"type":1,"tar)");
    EXPECT_EQ(HubProtocol::Invocation("SetPlayfabId", {engine::Json("p1")}),
              std::string(R"({"type":1,"target":"SetPlayfabId","arguments":["p1"]})") + HubProtocol::RecordSeparator);
}

TEST(HubProtocolTest, TheTokenAndTheTargetAreEscapedIntoTheQuery) {
    EXPECT_EQ(SignalRequests::BuildAddress("http://h/hub", "a&b=c", "Eu 1"),
              "http://h/hub?access_token=a%26b%3Dc&target=Eu%201");
    // A missing or empty token leaves its parameter out, and with no parameters at all there is no
    // question mark either.
    EXPECT_EQ(SignalRequests::BuildAddress("http://h/hub", std::nullopt, "Eu"), "http://h/hub?target=Eu");
    EXPECT_EQ(SignalRequests::BuildAddress("http://h/hub", "", std::nullopt), "http://h/hub");
}

TEST(HubProtocolTest, ReconnectDelaysGrowByFiveSecondsWithUpToFiveOfSpread) {
    EXPECT_DOUBLE_EQ(SignalRequests::GetNextRetryDelay(0, 0.0), 2.0);
    EXPECT_DOUBLE_EQ(SignalRequests::GetNextRetryDelay(0, 1.0), 7.0);
    // The delay is 2 + 5 * attempt + 5 * random: here 2 + 15 + 2.5 = 19.5 seconds.
    EXPECT_DOUBLE_EQ(SignalRequests::GetNextRetryDelay(3, 0.5), 19.5);
}

class SignalRequestsTest : public ServerClientTest {
protected:
    SignalRequestsTest() {
        // The player must be set before Create, as a local player opens no connection.
        IGetCurrentPlayer::SetPlayfabId("p1");
        LoginAuth::Instance().Session().Init(LoginAuth::Instance());
        Signals = New<SignalRequests>();
    }

    // Hides the base version and polls the hub as it waits; without that the client would get no
    // answer.
    template <class Condition>
    void RunUntil(Condition done) {
        ServerClientTest::RunUntil(done, [this] { Hub.Poll(); });
    }

    int PlayfabIdsSent() const {
        return static_cast<int>(
            std::ranges::count(Hub.Received, R"({"type":1,"target":"SetPlayfabId","arguments":["p1"]})"));
    }

    FakeHub Hub;
    Ref<SignalRequests> Signals;
};

TEST_F(SignalRequestsTest, ConnectsWithItsTokenAnnouncesThePlayerAndAgainAfterADrop) {
    ASSERT_TRUE(Signals->Create(Hub.Address(), false, "tok en"));
    RunUntil([&] { return PlayfabIdsSent() == 1; });
    EXPECT_TRUE(Signals->IsConnected());
    ASSERT_EQ(Hub.Targets.size(), 2u);
    // Two requests make one connection: a negotiation, then the connection itself with the id
    // "t1".
    EXPECT_THAT(Hub.Targets[0], HasSubstr("/hub/negotiate?access_token=tok%20en&negotiateVersion=1"));
    EXPECT_THAT(Hub.Targets[1], HasSubstr("/hub?access_token=tok%20en&id=t1"));
    EXPECT_FALSE(WasLogged("tok en"));
    EXPECT_FALSE(Signals->Create(Hub.Address(), false, "tok en")) << "the same player and token keep their connection";

    Hub.DropAll();
    RunUntil([&] { return PlayfabIdsSent() == 2; });
    EXPECT_TRUE(WasLogged("HubConnection reconnected"));
    EXPECT_TRUE(Signals->IsConnected());

    // A changed token replaces the live connection, and the player is announced a third time.
    EXPECT_TRUE(Signals->Create(Hub.Address(), false, "renewed"));
    RunUntil([&] { return PlayfabIdsSent() == 3; });
    EXPECT_THAT(Hub.Targets.back(), HasSubstr("access_token=renewed"));
    Signals->Close();
}

TEST_F(SignalRequestsTest, OnlyAKickOfTheCurrentSessionEndsIt) {
    SessionManager& session = *SessionManager::Instance();
    session.SetSession({"s1", {}});
    std::vector<std::string> kicks;
    session.OnSessionKicked.Add([&](const std::string& reason) { kicks.push_back(reason); });
    ASSERT_TRUE(Signals->Create(Hub.Address(), false, "token"));
    RunUntil([&] { return PlayfabIdsSent() == 1; });

    // Sent first, so it would show up in kicks if it were not ignored. The second message matches
    // "s1" but has no Reason and gets the default text.
    Hub.Push(R"({"type":1,"target":"SessionKicked","arguments":[{"SessionId":"s0","Reason":"old"}]})");
    Hub.Push(R"({"type":1,"target":"SessionKicked","arguments":[{"SessionId":"s1"}]})");
    RunUntil([&] { return !kicks.empty(); });
    EXPECT_THAT(kicks, testing::ElementsAre("Session kicked by another device"));
    EXPECT_TRUE(WasLogged("Ignoring SessionKicked for different session: s0 (my: s1)"));
    EXPECT_FALSE(session.SessionId().has_value());
    Signals->Close();
}

TEST_F(SignalRequestsTest, ALocalPlayerOrAnOutsideAddressOpensNothing) {
    IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
    EXPECT_FALSE(Signals->Create(Hub.Address(), false, "token"));
    IGetCurrentPlayer::SetPlayfabId("p1");
    EXPECT_FALSE(Signals->Create("http://example.com/hub", false, "token"));
    EXPECT_FALSE(Signals->Create("", false, "token"));
}

}
}
