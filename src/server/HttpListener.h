#pragma once

#include "server/Hub.h"
#include "server/ServerRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace server {

/// What the HTTP side hands requests to.
struct HttpServices {
    /// Answers an ordinary request, later and on another thread: the callback may run anywhere, and the reply it
    /// gets may still have its body to write (ServerReply::Finish).
    std::function<void(std::shared_ptr<ServerRequest>, std::function<void(ServerReply)>)> Handle;
    /// Decides on a hub connection, later and on another thread like Handle: the callback gets a refusal, or nothing
    /// when the request may connect (its PlayerId and SessionId are then set).
    std::function<void(std::shared_ptr<ServerRequest>, std::function<void(std::optional<ServerReply>)>)> AdmitHub;
    /// The envelope headers, for the replies that the HTTP side gives by itself (a body too long or not inflatable,
    /// a refused hub connection).
    std::function<std::vector<std::pair<std::string, std::string>>()> Envelope;
    Hub* Hub = nullptr;
};

/// Accepts TCP connections on one address and port and runs an HTTP/1.1 session on each; a WebSocket upgrade of
/// "/hub" becomes a hub connection.
class HttpListener {
public:
    /// Binds at once; throws std::runtime_error with a readable line when the address cannot be had.
    HttpListener(boost::asio::io_context& context, const std::string& host, unsigned short port, HttpServices services);

    /// The bound port, also when 0 was asked for.
    unsigned short Port() const;
    void Start();
    void Stop();

private:
    void Accept();
    void AcceptLater();
    /// Says once, until a connection is taken again, why none can be: most often that the process is out of files.
    void WarnStalled(const boost::system::error_code& error);

    boost::asio::io_context& _context;
    boost::asio::ip::tcp::acceptor _acceptor;
    boost::asio::steady_timer _pause;
    std::shared_ptr<HttpServices> _services;
    bool _stalled = false;
};

}
