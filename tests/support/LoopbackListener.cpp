#include "support/LoopbackListener.h"

#include <optional>
#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

/// None until the head and all of the body have arrived.
std::optional<LoopbackListener::Request> ParseRequest(const std::string& received) {
    constexpr std::string_view blankLine = "\r\n\r\n";
    constexpr std::string_view lengthHeader = "Content-Length:";
    const std::size_t headEnd = received.find(blankLine);
    if (headEnd == std::string::npos) {
        return std::nullopt;
    }
    LoopbackListener::Request request{received.substr(0, headEnd), received.substr(headEnd + blankLine.size())};
    const std::size_t at = request.Head.find(lengthHeader);
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(request.Head.substr(at + lengthHeader.size()));
    return request.Body.size() >= length ? std::optional(request) : std::nullopt;
}

}

LoopbackListener::LoopbackListener() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    for (const auto& [connection, received] : _connections) {
        close(connection);
    }
    close(_socket);
}

void LoopbackListener::ReplyJson(const std::string& body) {
    Reply = JsonReply(body);
}

std::string LoopbackListener::JsonReply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string LoopbackListener::Address() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void LoopbackListener::Poll() {
    pollfd waiting = {_socket, POLLIN, 0};
    poll(&waiting, 1, 1);
    for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        _connections[connection] = {};
    }
    for (auto entry = _connections.begin(); entry != _connections.end();) {
        entry = Serve(entry->first, entry->second) ? _connections.erase(entry) : std::next(entry);
    }
}

bool LoopbackListener::Serve(int connection, std::string& received) {
    char buffer[4096];
    for (ssize_t count = 0; (count = recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0;) {
        received.append(buffer, count);
    }
    const std::optional<Request> request = ParseRequest(received);
    if (!request) {
        return false;
    }
    Requests.push_back(*request);
    received.clear();
    if (Reply.empty()) {
        return false;
    }
    send(connection, Reply.data(), Reply.size(), MSG_NOSIGNAL);
    close(connection);
    return true;
}

}
