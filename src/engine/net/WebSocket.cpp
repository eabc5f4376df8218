#include "engine/net/WebSocket.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Loop.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>
#include <memory>

namespace engine::WebSocket {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

/// The parts of a ws:// address.
struct Address {
    std::string Host;
    std::string Port = "80";
    std::string Target = "/";
};

std::optional<Address> ParseAddress(const std::string& url) {
    static constexpr std::string_view scheme = "ws://";
    if (!url.starts_with(scheme)) {
        return std::nullopt;
    }
    const std::string rest = url.substr(scheme.size());
    const std::size_t slash = rest.find_first_of("/?");
    const std::string authority = rest.substr(0, slash);
    Address address;
    if (slash != std::string::npos) {
        address.Target = rest.substr(slash);
        if (address.Target.starts_with('?')) {
            address.Target = "/" + address.Target;
        }
    }
    const std::size_t colon = authority.rfind(':');
    address.Host = authority.substr(0, colon);
    if (colon != std::string::npos) {
        address.Port = authority.substr(colon + 1);
    }
    if (address.Host.empty()) {
        return std::nullopt;
    }
    return address;
}

/// One connection with its queue of messages to send.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, Handlers handlers)
        : _resolver(context), _stream(context), _handlers(std::move(handlers)) {}

    void Start(const Address& address, const HttpFields& headers) {
        _address = address;
        _headers = headers;
        auto self = shared_from_this();
        _resolver.async_resolve(address.Host, address.Port,
                                [self](beast::error_code error, auto results) { self->OnResolved(error, results); });
    }

    void Send(const std::string& text) {
        _outgoing.push_back(text);
        if (_open && !_writing) {
            WriteNext();
        }
    }

    /// Ends the connection without telling anyone.
    void Forget() {
        _handlers = {};
        _forgotten = true;
        beast::error_code ignored;
        if (_open) {
            _open = false;
            auto self = shared_from_this();
            _stream.async_close(beast::websocket::close_code::normal, [self](beast::error_code) {});
        } else {
            beast::get_lowest_layer(_stream).socket().close(ignored);
        }
    }

    bool IsOpen() const { return _open; }

private:
    void OnResolved(beast::error_code error, const tcp::resolver::results_type& results) {
        if (error) {
            return Fail(error);
        }
        auto self = shared_from_this();
        beast::get_lowest_layer(_stream).expires_after(std::chrono::seconds(15));
        beast::get_lowest_layer(_stream).async_connect(
            results, [self](beast::error_code failure, const tcp::endpoint&) { self->OnConnected(failure); });
    }

    void OnConnected(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::client));
        const HttpFields headers = _headers;
        _stream.set_option(beast::websocket::stream_base::decorator([headers](beast::websocket::request_type& request) {
            for (const auto& [name, value] : headers) {
                request.set(name, value);
            }
        }));
        auto self = shared_from_this();
        _stream.async_handshake(_address.Host + ":" + _address.Port, _address.Target,
                                [self](beast::error_code failure) { self->OnHandshake(failure); });
    }

    void OnHandshake(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        _open = true;
        if (_handlers.Opened) {
            Guard([&] { _handlers.Opened(); });
        }
        ReadNext();
        if (!_outgoing.empty() && !_writing) {
            WriteNext();
        }
    }

    void ReadNext() {
        auto self = shared_from_this();
        _stream.async_read(_buffer, [self](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        const std::string text = beast::buffers_to_string(_buffer.data());
        _buffer.consume(_buffer.size());
        if (_handlers.Received) {
            Guard([&] { _handlers.Received(text); });
        }
        if (!_forgotten) {
            ReadNext();
        }
    }

    void WriteNext() {
        _writing = true;
        _stream.text(true);
        auto self = shared_from_this();
        _stream.async_write(asio::buffer(_outgoing.front()),
                            [self](beast::error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(beast::error_code error) {
        _writing = false;
        if (error) {
            return Fail(error);
        }
        _outgoing.pop_front();
        if (!_outgoing.empty() && _open) {
            WriteNext();
        }
    }

    void Fail(beast::error_code error) {
        const bool wasReported = _closedReported;
        _open = false;
        _closedReported = true;
        if (!wasReported && !_forgotten && _handlers.Closed) {
            const std::string reason =
                error == beast::websocket::error::closed ? "closed by the server" : error.message();
            Guard([&] { _handlers.Closed(reason); });
        }
    }

    tcp::resolver _resolver;
    beast::websocket::stream<beast::tcp_stream> _stream;
    beast::flat_buffer _buffer;
    Handlers _handlers;
    Address _address;
    HttpFields _headers;
    std::deque<std::string> _outgoing;
    bool _open = false;
    bool _writing = false;
    bool _forgotten = false;
    bool _closedReported = false;
};

struct Client {
    asio::io_context Context;
    std::map<ConnectionId, std::shared_ptr<Connection>> Connections;
};

std::unique_ptr<Client> client;
/// Never reset, so that an old id cannot name a new connection.
ConnectionId lastId = 0;

ON_RESET {
    if (client) {
        for (auto& [id, connection] : client->Connections) {
            connection->Forget();
        }
        client->Context.poll();
    }
    client.reset();
}

FRAME_SYSTEM(BeginFrame, 1, Poll);

Client& TheClient() {
    if (!client) {
        client = std::make_unique<Client>();
    }
    return *client;
}

}

ConnectionId Open(const std::string& url, const HttpFields& headers, Handlers handlers) {
    const ConnectionId id = ++lastId;
    const std::optional<Address> address = ParseAddress(url);
    if (!address) {
        Loop::Post([closed = handlers.Closed] {
            if (closed) {
                closed("not a ws:// address");
            }
        });
        return id;
    }
    auto connection = std::make_shared<Connection>(TheClient().Context, std::move(handlers));
    TheClient().Connections[id] = connection;
    connection->Start(*address, headers);
    return id;
}

void Send(ConnectionId connection, const std::string& text) {
    if (client && client->Connections.contains(connection)) {
        client->Connections.at(connection)->Send(text);
    }
}

void Close(ConnectionId connection) {
    if (!client) {
        return;
    }
    if (auto entry = client->Connections.extract(connection)) {
        entry.mapped()->Forget();
    }
}

bool IsOpen(ConnectionId connection) {
    return client && client->Connections.contains(connection) && client->Connections.at(connection)->IsOpen();
}

void Poll() {
    if (!client) {
        return;
    }
    client->Context.restart();
    client->Context.poll();
}

int ConnectionCount() {
    return client ? static_cast<int>(client->Connections.size()) : 0;
}

}
