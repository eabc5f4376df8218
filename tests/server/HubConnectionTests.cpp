/*
 * Exercises the hub over real sockets: negotiation, the token check on upgrade, invocations with
 * their completions, and pushes. Players log in over HTTP, and HubTestClient then connects with
 * their token in the query. Pushes are set off by ordinary HTTP requests and awaited on the open
 * WebSocket. Two tests also check that the server still answers after a held database or malformed
 * messages.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

#include <chrono>
#include <filesystem>

#include <sqlite3.h>

namespace server {

namespace {

using HubTest = ServerFixture;

TEST_F(HubTest, NegotiatesAndConnectsWithTheNegotiatedId) {
    Player player = Login("hub-device");
    TestReply refused = Send("hub/negotiate?negotiateVersion=1", "", {});
    EXPECT_EQ(refused.Status, 401);
    Json negotiated = Send("hub/negotiate?negotiateVersion=1", "", {.Token = player.Token}).BodyJson();
    EXPECT_EQ(negotiated["negotiateVersion"], 1);
    EXPECT_EQ(negotiated["availableTransports"][0]["transport"], "WebSockets");
    std::string id = negotiated["connectionToken"];
    HubTestClient hub(Port(), "id=" + id + "&access_token=" + player.Token);
    EXPECT_TRUE(hub.Connected());
    // A negotiated id is good for one connection: the same id is unknown the second time, even
    // with a valid token.
    HubTestClient again(Port(), "id=" + id + "&access_token=" + player.Token);
    EXPECT_EQ(again.UpgradeStatus(), 404);
}

TEST_F(HubTest, RefusesAConnectionWithoutAValidToken) {
    Player player = Login("hub-device");
    // The last query is a genuine token with one character added, so its signature no longer
    // matches.
    const std::string queries[] = {"", "access_token=", "access_token=a.b.c", "access_token=" + player.Token + "x"};
    for (const std::string& query : queries) {
        HubTestClient hub(Port(), query);
        EXPECT_FALSE(hub.Connected()) << query;
        EXPECT_EQ(hub.UpgradeStatus(), 401) << query;
    }
}

TEST_F(HubTest, AConnectionThatFindsTheDatabaseHeldIsRefusedAfterFiveSecondsAndTheServerStaysUp) {
    using namespace std::chrono_literals;
    Player ann = Login("ann");
    // Another program holds the database's write lock, longer than the server waits for it.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((std::filesystem::path(_folder) / "server.sqlite3").c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    // RefusalStatus sends a single request, so the time measured is one wait. The HubTestClient
    // constructor would ask a second time after a refusal and double it.
    const int status = HubTestClient::RefusalStatus(Port(), "access_token=" + ann.Token);
    const auto waited = std::chrono::steady_clock::now() - start;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(status, 500);
    // The bounds leave room around the five seconds for timer rounding and a slow machine.
    EXPECT_GE(waited, 4900ms);
    EXPECT_LT(waited, 6500ms);
    HubTestClient hub(Port(), "access_token=" + ann.Token);
    EXPECT_TRUE(hub.Connected());
}

TEST_F(HubTest, AnswersInvocationsAndPushesToThePlayerOfTheToken) {
    Player ann = Login("ann");
    Player bob = Login("bob");
    HubTestClient hub(Port(), "access_token=" + ann.Token);
    ASSERT_TRUE(hub.Connected());
    // Ann sends Bob's id here, yet the pushes below must still follow the id in her token.
    hub.Send({{"type", 1}, {"invocationId", "1"}, {"target", "SetPlayfabId"}, {"arguments", {bob.Id}}});
    std::optional<Json> completion = hub.WaitFor(3, "", std::chrono::seconds(5));
    ASSERT_TRUE(completion);
    EXPECT_EQ((*completion)["invocationId"], "1");
    // An unknown method is still answered with a completion, type 3, but one that carries an
    // error.
    hub.Send({{"type", 1}, {"invocationId", "2"}, {"target", "NoSuchMethod"}, {"arguments", Json::array()}});
    std::optional<Json> failed = hub.WaitFor(3, "", std::chrono::seconds(5));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains("error"));

    PostJson("admin/push",
             {{"PlayerId", ann.Id}, {"Target", "XCoinBalanceChanged"}, {"Argument", {{"Balance", 30}, {"Delta", 5}}}});
    std::optional<Json> push = hub.WaitFor(1, "XCoinBalanceChanged", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["arguments"][0]["Balance"], 30);
    PostJson("friends/invite", {{"Id", bob.Id}}, ann.Token);
    // The invitation concerns Bob, so Ann's connection must stay silent although she named his id
    // above. An absence can only be shown by waiting, hence the short time.
    EXPECT_FALSE(hub.WaitFor(1, "RefreshFriends", std::chrono::milliseconds(500)));
}

TEST_F(HubTest, MessagesWithFieldsOfTheWrongTypeAreAnsweredAndTheServerStaysUp) {
    Player ann = Login("ann");
    HubTestClient hub(Port(), "access_token=" + ann.Token);
    ASSERT_TRUE(hub.Connected());
    // None of the first three messages may be answered with a completion: WaitFor returns the
    // first one to arrive, and that must belong to invocation 4. There the arguments have the
    // wrong type, but type, id and target are sound, so it is completed.
    hub.Send({{"type", "1"}, {"invocationId", "1"}, {"target", "SetPlayfabId"}});
    hub.Send({{"type", 1}, {"invocationId", 2}, {"target", 3}});
    hub.Send({{"type", 1.5}});
    hub.Send({{"type", 1}, {"invocationId", "4"}, {"target", "SetPlayfabId"}, {"arguments", "ann"}});
    std::optional<Json> completion = hub.WaitFor(3, "", std::chrono::seconds(5));
    ASSERT_TRUE(completion);
    EXPECT_EQ((*completion)["invocationId"], "4");
    EXPECT_EQ(Login("bob").Token.empty(), false);
}

}

}
