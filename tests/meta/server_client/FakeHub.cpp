/*
 * Plays the server side of a hub connection inside the test process. A connection is accepted, its
 * single HTTP request is read and either answered as a negotiation or upgraded to a WebSocket,
 * whose text is then split into records for Received. Everything asynchronous runs on one
 * io_context, so handlers advance only inside Poll and need no locks. Peers keep themselves alive
 * through the shared pointer captured in each pending handler.
 */
#include "FakeHub.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <list>

namespace game {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

/// One client: first HTTP, then, after an upgrade, a WebSocket.
struct Peer : std::enable_shared_from_this<Peer> {
    Peer(tcp::socket socket, FakeHub& hub) : Socket(std::move(socket)), Hub(hub) {}

    void ReadRequest() {
        auto self = shared_from_this();
        http::async_read(Socket, Buffer, Request, [self](beast::error_code error, std::size_t) {
            if (!error) {
                self->OnRequest();
            }
        });
    }

    void OnRequest() {
        // Noted before the branch, so negotiations and upgrades land in one list in the order they
        // came.
        Hub.Targets.push_back(std::string(Request.target()));
        if (beast::websocket::is_upgrade(Request)) {
            // The socket moves into the stream and Socket must not be used afterwards. A set
            // Socket2 is also what marks a peer as upgraded in DropAll.
            Socket2 = std::make_unique<beast::websocket::stream<tcp::socket>>(std::move(Socket));
            auto self = shared_from_this();
            // The upgrade request has already been read from the socket, so it is passed in rather
            // than read again.
            Socket2->async_accept(Request, [self](beast::error_code error) {
                if (!error) {
                    self->Open = true;
                    self->ReadMessage();
                }
            });
            return;
        }
        // Shared, because the write finishes after this method returns and the response must live
        // until its handler has run.
        auto response = std::make_shared<http::response<http::string_body>>(http::status::ok, Request.version());
        response->set(http::field::content_type, "application/json");
        response->body() = R"({"negotiateVersion":1,"connectionId":"c1","connectionToken":"t1",)"
                           R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}]})";
        response->prepare_payload();
        response->keep_alive(false);
        auto self = shared_from_this();
        http::async_write(Socket, *response, [self, response](beast::error_code, std::size_t) {
            beast::error_code ignored;
            self->Socket.shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    void ReadMessage() {
        auto self = shared_from_this();
        Socket2->async_read(Frames, [self](beast::error_code error, std::size_t) {
            if (error) {
                self->Open = false;
                return;
            }
            self->OnMessage(beast::buffers_to_string(self->Frames.data()));
            // Without this the next frame would be appended to the old bytes and the same records
            // would be reported again.
            self->Frames.consume(self->Frames.size());
            self->ReadMessage();
        });
    }

    // One frame may hold several records, each ended by the 0x1e byte. The first record of a
    // connection is the handshake: it is answered with an empty object and not recorded.
    void OnMessage(const std::string& text) {
        std::size_t start = 0;
        for (std::size_t end = text.find('\x1e'); end != std::string::npos; end = text.find('\x1e', start)) {
            const std::string record = text.substr(start, end - start);
            start = end + 1;
            if (!HandshakeDone) {
                HandshakeDone = true;
                Send("{}\x1e");
                continue;
            }
            Hub.Received.push_back(record);
        }
    }

    void Send(const std::string& text) {
        Socket2->text(true);
        beast::error_code ignored;
        // A blocking write, so the text may be a temporary of the caller. Errors are dropped here;
        // a broken connection shows up in the pending read.
        Socket2->write(asio::buffer(text), ignored);
    }

    tcp::socket Socket;
    FakeHub& Hub;
    beast::flat_buffer Buffer;
    beast::flat_buffer Frames;
    http::request<http::string_body> Request;
    std::unique_ptr<beast::websocket::stream<tcp::socket>> Socket2;
    bool Open = false;
    bool HandshakeDone = false;
};

struct FakeHub::State {
    asio::io_context Context;
    // Port 0 lets the system choose a free port. Context is declared first because the acceptor
    // and the peers' sockets depend on it and must be destroyed before it.
    tcp::acceptor Acceptor{Context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::list<std::shared_ptr<Peer>> Peers;
};

FakeHub::FakeHub() : _state(std::make_unique<State>()) {
    _state->Acceptor.non_blocking(true);
    Accept();
}

FakeHub::~FakeHub() = default;

void FakeHub::Accept() {
    _state->Acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) {
            return;
        }
        auto peer = std::make_shared<Peer>(std::move(socket), *this);
        _state->Peers.push_back(peer);
        peer->ReadRequest();
        // Waits for the next client; an error returns earlier and ends the chain.
        Accept();
    });
}

std::string FakeHub::Address() const {
    return "http://127.0.0.1:" + std::to_string(_state->Acceptor.local_endpoint().port()) + "/hub";
}

void FakeHub::Poll() {
    // A poll that runs out of work leaves the context stopped, and without a restart later polls
    // would do nothing.
    _state->Context.restart();
    _state->Context.poll();
}

void FakeHub::Push(const std::string& record) {
    for (const auto& peer : _state->Peers) {
        if (peer->Open) {
            peer->Send(record + "\x1e");
        }
    }
}

void FakeHub::DropAll() {
    for (const auto& peer : _state->Peers) {
        beast::error_code ignored;
        if (peer->Socket2) {
            // Closes the TCP socket under the WebSocket without a closing handshake. The poll at
            // the end lets the aborted reads run their handlers.
            beast::get_lowest_layer(*peer->Socket2).close(ignored);
        }
        peer->Open = false;
    }
    Poll();
}

// A client that has left still counts until a Poll delivers the error of its read.
int FakeHub::OpenConnections() const {
    int open = 0;
    for (const auto& peer : _state->Peers) {
        open += peer->Open ? 1 : 0;
    }
    return open;
}

}
