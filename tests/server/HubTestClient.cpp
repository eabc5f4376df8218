/*
 * Implements the tests' hub client on Boost.Beast. The constructor upgrades the connection and
 * then runs the hub's own JSON handshake through Send and WaitFor, so Connected is true only after
 * both. WaitFor reads frames into a pending buffer and takes whole messages from it until one
 * matches or the time runs out. The io_context runs only inside WaitFor, on the caller's thread.
 */
#include "HubTestClient.h"

#include "server/HubProtocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>

namespace server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

int HubTestClient::RefusalStatus(unsigned short port, const std::string& query) {
    boost::asio::io_context context;
    beast::tcp_stream stream(context);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    // The 11 stands for HTTP 1.1, which an upgrade needs. As this is a plain request, the upgrade
    // headers have to be set by hand below.
    beast::http::request<beast::http::empty_body> request{beast::http::verb::get, "/hub?" + query, 11};
    request.set(beast::http::field::host, "127.0.0.1");
    request.set(beast::http::field::connection, "Upgrade");
    request.set(beast::http::field::upgrade, "websocket");
    request.set(beast::http::field::sec_websocket_version, "13");
    request.set(beast::http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
    beast::http::write(stream, request);
    beast::flat_buffer buffer;
    beast::http::response<beast::http::string_body> response;
    beast::http::read(stream, buffer, response);
    return response.result_int();
}

HubTestClient::HubTestClient(unsigned short port, const std::string& query) : _socket(_context) {
    beast::get_lowest_layer(_socket).connect(
        boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    websocket::response_type response;
    beast::error_code error;
    // Passing an error code keeps a refusal from throwing, so that the constructor can record it.
    _socket.handshake(response, "127.0.0.1", "/hub?" + query, error);
    if (error) {
        // This opens a new connection and asks again, so a refused client costs the server two
        // requests.
        _upgradeStatus = RefusalStatus(port, query);
        return;
    }
    _upgradeStatus = response.result_int();
    _connected = true;
    _socket.text(true);
    Send({{"protocol", "json"}, {"version", 1}});
    // The handshake reply has no type field, which WaitFor reads as type 0. An accepted handshake
    // is answered with {}, so a reply holding an error is not empty and leaves the client
    // unconnected.
    std::optional<Json> handshake = WaitFor(0, "", std::chrono::seconds(5));
    _connected = handshake && handshake->empty();
}

void HubTestClient::Send(const Json& message) {
    _socket.write(boost::asio::buffer(HubProtocol::Frame(message)));
}

std::optional<Json> HubTestClient::WaitFor(int type, const std::string& target, std::chrono::milliseconds time) {
    auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const Json& message : HubProtocol::TakeMessages(_pending)) {
            // An unreadable message arrives as null, and value would throw on anything but an
            // object.
            bool typeMatches = message.is_object() && message.value("type", 0) == type;
            if (typeMatches && (target.empty() || message.value("target", "") == target)) {
                return message;
            }
        }
        beast::flat_buffer buffer;
        bool done = false;
        beast::error_code readError;
        // The read is asynchronous so that it can be given up at the deadline. Its handler refers
        // to local variables, so it must have run before this function returns.
        _socket.async_read(buffer, [&](beast::error_code error, std::size_t) {
            done = true;
            readError = error;
        });
        // A context that has run out of work stays stopped until it is restarted.
        _context.restart();
        _context.run_until(deadline);
        if (!done) {
            // Cancelling only asks the read to end; the run below lets its handler finish while
            // the buffer still exists.
            beast::get_lowest_layer(_socket).cancel();
            _context.restart();
            _context.run();
            return std::nullopt;
        }
        if (readError) {
            return std::nullopt;
        }
        // A frame need not end where a message ends, so the bytes are collected and split at the
        // top of the loop.
        _pending += beast::buffers_to_string(buffer.data());
    }
    return std::nullopt;
}

}
