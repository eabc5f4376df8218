/*
 * Checks a port that is held yet refuses connections, which gives tests an address that fails at
 * once. Two helpers probe it with plain sockets, one as a client and one as a rival listener. Both
 * close their socket before returning, so no probe affects the next.
 */
#include "engine/net/UnansweredPort.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

// Address and port are stored in network byte order, hence htonl and htons.
sockaddr_in LoopbackAt(int port) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

/// The errno of a connection to the port, or 0 when it was taken.
int ConnectTo(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = LoopbackAt(port);
    const int result = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // Read before close, which may overwrite errno.
    const int error = result == 0 ? 0 : errno;
    close(client);
    return error;
}

/// Whether another program could listen on the port.
bool CanListenOn(int port) {
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    // Lets the bind pass over old connections still in TIME_WAIT, so that a failure points to a
    // socket that holds the port now.
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    const sockaddr_in address = LoopbackAt(port);
    const bool bound = bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Listen is tried only on a bound socket; an unbound one could be given some other free port
    // and wrongly succeed.
    const bool listening = bound && listen(other, 1) == 0;
    close(other);
    return listening;
}

TEST(UnansweredPort, RefusesEveryConnectionAndKeepsOtherListenersOut) {
    const UnansweredPort& port = UnansweredPort::OfThisProcess();
    // Port 0 asks the system for any free port, so the probes below would mean nothing with it.
    ASSERT_GT(port.Port(), 0);
    EXPECT_EQ(port.Url(), "http://127.0.0.1:" + std::to_string(port.Port()));
    EXPECT_EQ(ConnectTo(port.Port()), ECONNREFUSED);
    EXPECT_EQ(ConnectTo(port.Port()), ECONNREFUSED) << "a refused connection leaves the port as it was";
    EXPECT_FALSE(CanListenOn(port.Port()));
    EXPECT_EQ(&UnansweredPort::OfThisProcess(), &port);
}

TEST(UnansweredPort, EachHoldsAPortOfItsOwn) {
    // Both objects live to the end of the test, so neither port can be freed and handed out again.
    const UnansweredPort first;
    const UnansweredPort second;
    EXPECT_NE(first.Port(), second.Port());
    EXPECT_NE(first.Port(), UnansweredPort::OfThisProcess().Port());
}

}
}
