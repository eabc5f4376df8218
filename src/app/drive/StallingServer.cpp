/*
 * Listens on loopback and lets a thread of its own accept connections, which it keeps open without
 * reading or writing, so a client connects and then waits. Start opens the listener before it
 * launches the thread; Stop joins the thread before it closes any descriptor. The atomic flag
 * tells the thread to end, and the order of these steps takes the place of a lock on the other
 * members.
 */
#include "app/drive/StallingServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace game {

namespace {

/// How long the acceptor waits for a connection before it looks whether it should stop, in milliseconds.
constexpr int PollMilliseconds = 50;

}

StallingServer::~StallingServer() {
    Stop();
}

const std::string& StallingServer::Start() {
    if (_running) {
        return _url;
    }
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname reads it back for the address.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool listening = _listener >= 0 && bind(_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                           listen(_listener, 16) == 0 &&
                           getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (!listening) {
        // Releases a socket that was opened before a later step failed.
        Stop();
        throw std::runtime_error("the stalling server cannot listen");
    }
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _running = true;
    _acceptor = std::thread(&StallingServer::Accept, this);
    return _url;
}

void StallingServer::Stop() {
    _running = false;
    if (_acceptor.joinable()) {
        _acceptor.join();
    }
    for (const int connection : _held) {
        close(connection);
    }
    _held.clear();
    if (_listener >= 0) {
        close(_listener);
        _listener = -1;
    }
    _url.clear();
}

void StallingServer::Accept() {
    while (_running) {
        pollfd waiting{_listener, POLLIN, 0};
        // The timeout brings the loop back to its flag even when nobody connects.
        if (poll(&waiting, 1, PollMilliseconds) <= 0) {
            continue;
        }
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0) {
            _held.push_back(connection);
        }
    }
}

}
