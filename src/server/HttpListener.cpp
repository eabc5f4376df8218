/*
 * Opens the listening socket and turns each accepted connection into an HttpSession that then
 * lives by itself. Accept keeps one wait pending and renews it after each success; after a failure
 * AcceptLater renews it once a short pause is over. Closing the acceptor in Stop ends this loop,
 * as both callbacks check for it. The callbacks hold a plain pointer to the listener, so it must
 * outlive their running.
 */
#include "server/HttpListener.h"

#include "server/HttpSession.h"

#include <chrono>
#include <iostream>
#include <stdexcept>

#include <boost/asio/strand.hpp>

namespace server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

/// How long the listener rests when it cannot take a connection, such as when the process is out of files: the
/// connection waits in the queue meanwhile, and trying again at once would only spin.
constexpr auto AcceptPause = std::chrono::milliseconds(100);

// Each step runs only while no earlier one failed, so the error tested at the end is the first one
// met.
tcp::acceptor Bind(net::io_context& context, const std::string& host, unsigned short port) {
    boost::system::error_code error;
    net::ip::address address = net::ip::make_address(host, error);
    if (error) {
        throw std::runtime_error("not an address: " + host);
    }
    tcp::endpoint endpoint(address, port);
    tcp::acceptor acceptor(context);
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        // Has to be set before bind to have an effect on it; on POSIX systems it lets a restarted
        // server take the port while old connections still linger.
        acceptor.set_option(net::socket_base::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (error == net::error::address_in_use) {
        throw std::runtime_error("port " + std::to_string(port) + " on " + host + " is in use");
    }
    if (!error) {
        acceptor.listen(net::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + error.message());
    }
    return acceptor;
}

}

HttpListener::HttpListener(net::io_context& context, const std::string& host, unsigned short port,
                           HttpServices services)
    : _context(context),
      _acceptor(Bind(context, host, port)),
      _pause(context),
      _services(std::make_shared<HttpServices>(std::move(services))) {}

unsigned short HttpListener::Port() const {
    // Asks the socket rather than keeping the number passed in, because port 0 makes the system
    // choose one.
    return _acceptor.local_endpoint().port();
}

void HttpListener::Start() {
    Accept();
}

void HttpListener::Stop() {
    boost::system::error_code ignored;
    _acceptor.close(ignored);
}

void HttpListener::Accept() {
    // Each connection gets its own strand, so its handlers never overlap even when several threads
    // run the context.
    _acceptor.async_accept(net::make_strand(_context), [this](boost::system::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted || !_acceptor.is_open()) {
            return;
        }
        if (error) {
            WarnStalled(error);
            AcceptLater();
            return;
        }
        // A success rearms the warning, so the next stall is reported again.
        _stalled = false;
        std::make_shared<HttpSession>(std::move(socket), _services)->Start();
        Accept();
    });
}

void HttpListener::WarnStalled(const boost::system::error_code& error) {
    if (_stalled) {
        return;
    }
    _stalled = true;
    std::cerr << "dustward-server: cannot take a new connection (" << error.message()
              << "); new players wait until connections close\n";
}

void HttpListener::AcceptLater() {
    _pause.expires_after(AcceptPause);
    _pause.async_wait([this](boost::system::error_code error) {
        if (error || !_acceptor.is_open()) {
            return;
        }
        Accept();
    });
}

}
