/*
 * Keeps connections in a map by id and advances them on one io_context, which Poll runs without
 * waiting. Open parses the address, picks a plain or a TLS stream and starts a chain of
 * asynchronous steps: resolve, connect, TLS if secure, WebSocket handshake, then a read that
 * renews itself and writes taken one by one from a queue. A pending step holds a shared pointer to
 * its connection, which may therefore outlive its place in the map. A step that fails ends in
 * Fail, which reports Closed at most once.
 */
#include "engine/net/WebSocket.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Loop.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <map>
#include <memory>

namespace engine::WebSocket {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// Counts from the start of the TCP connect. The TLS handshake does not renew it, so both must fit
// within it.
constexpr std::chrono::seconds ConnectTimeout{15};

/// The parts of a ws:// or wss:// address.
struct Address {
    bool Secure = false;
    std::string Host;
    std::string Port;
    std::string Target = "/";
};

std::optional<Address> ParseAddress(const std::string& url) {
    Address address;
    std::string rest;
    if (url.starts_with("ws://")) {
        rest = url.substr(5);
        address.Port = "80";
    } else if (url.starts_with("wss://")) {
        rest = url.substr(6);
        address.Port = "443";
        address.Secure = true;
    } else {
        return std::nullopt;
    }
    const std::size_t slash = rest.find_first_of("/?");
    const std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) {
        address.Target = rest[slash] == '?' ? "/" + rest.substr(slash) : rest.substr(slash);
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

/// What every connection shares, whatever carries it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Handlers handlers) : _handlers(std::move(handlers)) {}
    virtual ~Connection() = default;

    virtual void Start(const Address& address, const HttpFields& headers) = 0;
    /// Ends the connection without telling anyone.
    virtual void Forget() = 0;
    virtual void Send(const std::string& text) = 0;

    bool IsOpen() const { return _open; }

protected:
    void ReportOpened() {
        // Set before the handler runs, so that a Send made inside it is written at once.
        _open = true;
        if (_handlers.Opened) {
            Guard([&] { _handlers.Opened(); });
        }
    }

    void ReportReceived(const std::string& text) {
        if (_handlers.Received) {
            Guard([&] { _handlers.Received(text); });
        }
    }

    // A read and a write may both fail on one connection, and only the first is reported. Steps
    // cut off by Forget land here too and stay silent.
    void Fail(beast::error_code error) {
        const bool reported = _closedReported;
        _open = false;
        _closedReported = true;
        if (!reported && !_forgotten && _handlers.Closed) {
            const std::string reason =
                error == beast::websocket::error::closed ? "closed by the server" : error.message();
            Guard([&] { _handlers.Closed(reason); });
        }
    }

    void MarkForgotten() {
        _handlers = {};
        _forgotten = true;
    }

    bool _open = false;
    bool _forgotten = false;

private:
    Handlers _handlers;
    bool _closedReported = false;
};

/// A connection over a stream: plain TCP, or TLS with the platform's certificates and the host's name checked.
template <class Stream>
class StreamConnection final : public Connection {
public:
    // The extra arguments go to the stream's constructor: none for plain TCP, the TLS context for
    // a secure one.
    template <class... StreamArguments>
    StreamConnection(asio::io_context& context, Handlers handlers, StreamArguments&&... arguments)
        : Connection(std::move(handlers)), _resolver(context), _stream(context, arguments...) {}

    void Start(const Address& address, const HttpFields& headers) override {
        _address = address;
        _headers = headers;
        auto self = Self();
        _resolver.async_resolve(address.Host, address.Port,
                                [self](beast::error_code error, auto results) { self->OnResolved(error, results); });
    }

    // The stream takes one write at a time, so a text waits in the queue while another is under
    // way. Before the connection opens it waits for OnHandshake.
    void Send(const std::string& text) override {
        _outgoing.push_back(text);
        if (_open && !_writing) {
            WriteNext();
        }
    }

    void Forget() override {
        MarkForgotten();
        if (_open) {
            // Cleared first, so that a later Send only queues and OnWritten starts no further
            // write.
            _open = false;
            auto self = Self();
            _stream.async_close(beast::websocket::close_code::normal, [self](beast::error_code) {});
            return;
        }
        // There is no WebSocket session to close yet. Closing the socket makes a connect or
        // handshake under way end with an error.
        beast::error_code ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
    }

private:
    static constexpr bool IsSecure = !std::is_same_v<Stream, beast::websocket::stream<beast::tcp_stream>>;

    // Works only on an object that a shared_ptr already owns, so connections are made with
    // make_shared and started after construction.
    std::shared_ptr<StreamConnection> Self() { return std::static_pointer_cast<StreamConnection>(shared_from_this()); }

    void OnResolved(beast::error_code error, const tcp::resolver::results_type& results) {
        if (error) {
            return Fail(error);
        }
        auto self = Self();
        beast::get_lowest_layer(_stream).expires_after(ConnectTimeout);
        beast::get_lowest_layer(_stream).async_connect(
            results, [self](beast::error_code failure, const tcp::endpoint&) { self->OnConnected(failure); });
    }

    void OnConnected(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        // Decided at compile time, because a plain stream has no TLS layer for StartTls to work
        // on.
        if constexpr (IsSecure) {
            StartTls();
        } else {
            StartHandshake();
        }
    }

    void StartTls() {
        auto& tls = _stream.next_layer();
        // Tells the server which host is wanted, so that one serving several names can pick the
        // right certificate. It must be set before the handshake.
        if (!SSL_set_tlsext_host_name(tls.native_handle(), _address.Host.c_str())) {
            return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
        }
        // Adds the check of the host's name to the check of the certificate chain, which the
        // shared TLS context turns on.
        tls.set_verify_callback(ssl::host_name_verification(_address.Host));
        auto self = Self();
        tls.async_handshake(ssl::stream_base::client, [self](beast::error_code error) {
            if (error) {
                return self->Fail(error);
            }
            self->StartHandshake();
        });
    }

    void StartHandshake() {
        // From here the WebSocket layer keeps its own timeouts. The connect deadline would
        // otherwise still be running and could cut off a healthy connection.
        beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::client));
        const HttpFields headers = _headers;
        _stream.set_option(beast::websocket::stream_base::decorator([headers](beast::websocket::request_type& request) {
            for (const auto& [name, value] : headers) {
                // Replaces a field of the same name instead of adding a second one.
                request.set(name, value);
            }
        }));
        auto self = Self();
        _stream.async_handshake(_address.Host + ":" + _address.Port, _address.Target,
                                [self](beast::error_code failure) { self->OnHandshake(failure); });
    }

    void OnHandshake(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        ReportOpened();
        ReadNext();
        // Texts queued before the opening go out now, unless a Send in the Opened handler has
        // already started the writing.
        if (!_outgoing.empty() && !_writing) {
            WriteNext();
        }
    }

    void ReadNext() {
        auto self = Self();
        _stream.async_read(_buffer, [self](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        const std::string text = beast::buffers_to_string(_buffer.data());
        // The next read appends to the buffer, so this message must leave it first or it would be
        // received again.
        _buffer.consume(_buffer.size());
        ReportReceived(text);
        // The handler may have closed this connection.
        if (!_forgotten) {
            ReadNext();
        }
    }

    void WriteNext() {
        _writing = true;
        _stream.text(true);
        auto self = Self();
        // The write refers to the string in the queue without copying it. It stays at the front
        // until OnWritten, and a push to the back of a deque leaves it in place.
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

    tcp::resolver _resolver;
    Stream _stream;
    beast::flat_buffer _buffer;
    Address _address;
    HttpFields _headers;
    std::deque<std::string> _outgoing;
    bool _writing = false;
};

using PlainConnection = StreamConnection<beast::websocket::stream<beast::tcp_stream>>;
using SecureConnection = StreamConnection<beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

// Connections is the last member and so the first destroyed, while the contexts its streams were
// made with still exist.
struct Client {
    asio::io_context Context;
    ssl::context Tls{ssl::context::tls_client};
    std::map<ConnectionId, std::shared_ptr<Connection>> Connections;

    Client() {
        // Set before any stream is made, since a stream takes over the context's settings when it
        // is created.
        Tls.set_default_verify_paths();
        Tls.set_verify_mode(ssl::verify_peer);
    }
};

std::unique_ptr<Client> client;
/// Never reset, so that an old id cannot name a new connection.
ConnectionId lastId = 0;

ON_RESET {
    if (client) {
        for (auto& [id, connection] : client->Connections) {
            connection->Forget();
        }
        // Does not wait for servers to answer the closes; steps still pending go with the client.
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

std::shared_ptr<Connection> MakeConnection(const Address& address, Handlers handlers) {
    Client& current = TheClient();
    if (address.Secure) {
        return std::make_shared<SecureConnection>(current.Context, std::move(handlers), current.Tls);
    }
    return std::make_shared<PlainConnection>(current.Context, std::move(handlers));
}

}

ConnectionId Open(const std::string& url, const HttpFields& headers, Handlers handlers) {
    const ConnectionId id = ++lastId;
    const std::optional<Address> address = ParseAddress(url);
    if (!address) {
        // A bad address still gets an id, but no entry in the map: Send and Close ignore it and
        // IsOpen is false.
        Loop::Post([closed = handlers.Closed] {
            if (closed) {
                closed("not a ws:// or wss:// address");
            }
        });
        return id;
    }
    const std::shared_ptr<Connection> connection = MakeConnection(*address, std::move(handlers));
    TheClient().Connections[id] = connection;
    // Asio never runs a completion inside the call that starts the operation, so no handler of
    // this connection runs before the caller has its id.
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
    // Taken out of the map first, so the id is unknown from here on; the extracted entry keeps the
    // connection alive through Forget.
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
    // A context that has run out of work counts as stopped, and poll would do nothing until it is
    // restarted.
    client->Context.restart();
    client->Context.poll();
}

// Counts entries of the map, so a connection that ended by itself is included until Close is
// called for it.
int ConnectionCount() {
    return client ? static_cast<int>(client->Connections.size()) : 0;
}

}
