/*
 * Asks the system for a loopback port, holds it with a bound socket for the object's life and
 * builds the URL from its number.
 */
#include "engine/net/UnansweredPort.h"

#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

const UnansweredPort& UnansweredPort::OfThisProcess() {
    static const UnansweredPort port;
    return port;
}

/// Bound to a free port and never put to listen, so the system refuses every connection to it.
UnansweredPort::UnansweredPort() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, which lets the system choose a free one; getsockname then
    // writes the chosen number into the same address. A failed step skips those after it, so errno
    // is still its own.
    if (_socket < 0 || bind(_socket, generic, size) != 0 || getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot hold a loopback port");
    }
    _port = ntohs(address.sin_port);
}

UnansweredPort::~UnansweredPort() {
    if (_socket >= 0) {
        close(_socket);
    }
}

std::string UnansweredPort::Url() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

}
