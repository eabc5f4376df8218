/*
 * Checks that a server which cannot start throws an error naming the cause, and that a restart
 * keeps old logins valid. The failing servers are built beside the fixture's running one, each
 * with a single bad option.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using GameServerTest = ServerFixture;

std::string FailureOf(const ServerOptions& options) {
    try {
        GameServer second(options);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // An empty string means that the server did start; it has been destroyed again by then.
    return "";
}

TEST_F(GameServerTest, SaysWhyItCannotStart) {
    ServerOptions taken;
    // The fixture's server is listening on this port, so the second one cannot bind it.
    taken.Port = Port();
    taken.DataFolder = _folder + "/second";
    EXPECT_EQ(FailureOf(taken), "port " + std::to_string(Port()) + " on 127.0.0.1 is in use");

    ServerOptions unwritable;
    unwritable.Port = 0;
    unwritable.DataFolder = "/proc/dustward-server";
    EXPECT_EQ(FailureOf(unwritable), "cannot write to the data folder /proc/dustward-server");

    ServerOptions badHost;
    badHost.Port = 0;
    badHost.Host = "not-an-address";
    badHost.DataFolder = _folder + "/third";
    EXPECT_EQ(FailureOf(badHost), "not an address: not-an-address");
}

TEST_F(GameServerTest, KeepsItsSigningKeyAcrossRestarts) {
    Player player = Login("keeper");
    // The token was issued before the restart, so it is accepted afterwards only if the signing
    // key outlived the first server.
    Restart();
    EXPECT_EQ(Post("save/load", Json(), player.Token).Status, 200);
}

}

}
