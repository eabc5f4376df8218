/*
 * Runs a connection as a chain of asynchronous steps: read the header, then the body, sort out
 * errors and upgrades, hand the request to the services, write the reply and read again. Each
 * pending step holds a shared pointer to the session, which ends when no step is left. The
 * services may answer on another thread, so their callbacks post back to the stream's executor
 * before touching the session. The parser keeps an ordinary request until its reply is built,
 * because Reply reads the version, keep-alive and accepted encodings from it. An admitted hub
 * connection takes the stream over and ends the chain.
 */
#include "server/HttpSession.h"

#include "server/HubConnection.h"

#include "engine/storage/Gzip.h"

#include <algorithm>
#include <chrono>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket.hpp>

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Applied twice, to the body as it arrives and again to what it inflates to: 16,777,216 bytes each
// time.
constexpr std::size_t LargestBody = 16 * 1024 * 1024;
constexpr std::size_t SmallestCompressedReply = 512;
constexpr auto IdleTime = std::chrono::seconds(120);

std::string Lower(beast::string_view text) {
    std::string lower(text.data(), text.size());
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char character) { return std::tolower(character); });
    return lower;
}

}

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<HttpServices> services)
    : _stream(std::move(socket)), _services(std::move(services)) {
    boost::system::error_code error;
    // A reply leaves at once, rather than waiting for the acknowledgement of the one before.
    _stream.socket().set_option(boost::asio::ip::tcp::no_delay(true), error);
    auto remote = _stream.socket().remote_endpoint(error);
    // When the peer's address cannot be read, for instance because it has already gone, the
    // connection counts as remote.
    _fromLoopback = !error && remote.address().is_loopback();
}

void HttpSession::Start() {
    // Moves onto the stream's executor before the first read. The session must already be owned by
    // a shared pointer, so this cannot be done in the constructor.
    boost::asio::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->Read(); });
}

void HttpSession::Read() {
    // A parser serves a single message, so every request gets a new one. The buffer is kept, as it
    // may already hold the start of the next request.
    _parser.emplace();
    _parser->body_limit(LargestBody);
    // The deadline is set once per request, here; reading the body and writing the reply do not
    // renew it.
    _stream.expires_after(IdleTime);
    // The header is read by itself so that ReadBody can look at Expect before waiting for a body.
    http::async_read_header(_stream, _buffer, *_parser,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error) {
                                    self->OnRead(error);
                                } else {
                                    self->ReadBody();
                                }
                            });
}

void HttpSession::ReadBody() {
    auto readRest = [self = shared_from_this()] {
        http::async_read(self->_stream, self->_buffer, *self->_parser,
                         [self](beast::error_code error, std::size_t) { self->OnRead(error); });
    };
    if (Lower(_parser->get()[http::field::expect]) != "100-continue") {
        readRest();
        return;
    }
    // A client that asks first sends a long body only once told to go on.
    auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    // The handler holds goOn because the message must stay alive until the write is done. If the
    // write fails, nothing more is started and the session ends.
    http::async_write(_stream, *goOn, [goOn, readRest](beast::error_code error, std::size_t) {
        if (!error) {
            readRest();
        }
    });
}

// The order of the tests matters: the two limit errors share the parser's category, so IsMalformed
// would claim them and answer 400 instead of 413 or 431.
void HttpSession::OnRead(beast::error_code error) {
    // The client closed between two requests or stayed silent too long; no request is waiting for
    // an answer, so only the sending side is shut.
    if (error == http::error::end_of_stream || error == beast::error::timeout) {
        beast::error_code ignored;
        _stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        return;
    }
    if (error == http::error::body_limit) {
        Refuse(ServerReply::Error(413, "the body is too long"));
        return;
    }
    if (error == http::error::header_limit) {
        Refuse(ServerReply::Error(431, "the request line and headers are too long"));
        return;
    }
    if (IsMalformed(error)) {
        Refuse(ServerReply::Error(400, "the request is not HTTP/1.1"));
        return;
    }
    // What is left is a broken connection, or a client that left in mid-request; returning without
    // a new step lets the session go.
    if (error) {
        return;
    }
    const BeastRequest& beastRequest = _parser->get();
    if (beast::websocket::is_upgrade(beastRequest)) {
        Upgrade();
        return;
    }
    std::optional<ServerReply> refusal;
    auto request = std::make_shared<ServerRequest>(Translate(beastRequest, refusal));
    if (refusal) {
        // The request was read to its end, so this refusal can leave the connection open for the
        // next one, unlike those made by Refuse.
        Write(Reply(beastRequest, *refusal));
        return;
    }
    _services->Handle(request, [self = shared_from_this()](ServerReply reply) {
        boost::asio::post(self->_stream.get_executor(), [self, reply = std::move(reply)]() mutable {
            // Must come before Reply, which copies or compresses the body and sets its length from
            // it.
            reply.Finish();
            self->Write(self->Reply(self->_parser->get(), reply));
        });
    });
}

bool HttpSession::IsMalformed(beast::error_code error) {
    // A client that went away in the middle of a request is owed no answer; one that sent something else is.
    bool fromParser = error.category() == http::make_error_code(http::error::bad_method).category();
    return fromParser && error != http::error::partial_message && error != http::error::end_of_stream;
}

void HttpSession::Refuse(const ServerReply& refusal) {
    // What was read may not even hold a version, so the refusal speaks HTTP/1.1 and ends the connection.
    BeastRequest unread;
    unread.version(11);
    BeastReply reply = Reply(unread, refusal);
    // After a body over the limit, its remaining bytes are still to come and would be taken for
    // the next request if the connection went on.
    reply.keep_alive(false);
    Write(std::move(reply));
}

void HttpSession::Upgrade() {
    // Moves the request out of the parser into shared ownership, since it has to survive until the
    // admission is decided and then start the WebSocket handshake.
    auto beastRequest = std::make_shared<BeastRequest>(_parser->release());
    std::optional<ServerReply> refusal;
    auto request = std::make_shared<ServerRequest>(Translate(*beastRequest, refusal));
    // Translate has already removed the leading slashes, so "/hub" arrives here as "hub".
    if (!refusal && request->Path != "hub") {
        refusal = ServerReply::Error(404, "no hub at this path");
    }
    if (refusal) {
        RefuseUpgrade(*beastRequest, *refusal);
        return;
    }
    // The player's session is read where every request reads it; the answer comes back to this connection's strand.
    auto admitted = [self = shared_from_this(), beastRequest, request](std::optional<ServerReply> refusal) {
        boost::asio::post(self->_stream.get_executor(), [self, beastRequest, request, refusal = std::move(refusal)] {
            self->OnHubAdmitted(std::move(*beastRequest), *request, refusal);
        });
    };
    _services->AdmitHub(request, std::move(admitted));
}

void HttpSession::OnHubAdmitted(BeastRequest beastRequest, const ServerRequest& request,
                                const std::optional<ServerReply>& refusal) {
    if (refusal) {
        RefuseUpgrade(beastRequest, *refusal);
        return;
    }
    // Lifts the deadline that Read set, which would otherwise go on counting against a long-lived
    // hub connection.
    _stream.expires_never();
    // The stream is moved away here, so this session must not read or write afterwards. PlayerId
    // and SessionId were filled in by the admission.
    auto connection =
        std::make_shared<HubConnection>(std::move(_stream), *_services->Hub, request.PlayerId, request.SessionId);
    connection->Start(std::move(beastRequest));
}

void HttpSession::RefuseUpgrade(const BeastRequest& beastRequest, const ServerReply& refusal) {
    BeastReply reply = Reply(beastRequest, refusal);
    reply.keep_alive(false);
    Write(std::move(reply));
}

// Returns a request even when it sets a refusal, so callers must look at the refusal first. When
// several checks fail, the last one decides the answer.
ServerRequest HttpSession::Translate(const BeastRequest& beastRequest, std::optional<ServerReply>& refusal) const {
    ServerRequest request;
    request.Method = std::string(beastRequest.method_string());
    std::string targetText(beastRequest.target());
    std::string_view target = targetText;
    std::size_t question = target.find('?');
    // Without a question mark the position is npos and the whole target is the path. "//hub?a=1"
    // gives the path "hub" and the query "a=1".
    std::string_view path = target.substr(0, question);
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    request.Path = std::string(path);
    request.Query = question == std::string_view::npos ? std::string() : std::string(target.substr(question + 1));
    for (const auto& field : beastRequest) {
        // Names are stored in lower case, so lookups such as "content-encoding" work however the
        // client wrote them. Of a repeated header other than Authorization, the last value stays.
        std::string name = Lower(field.name_string());
        // Two credentials in one request leave it unclear whose request it is.
        if (name == "authorization" && request.Headers.contains(name)) {
            refusal = ServerReply::Error(400, "a request carries one Authorization header");
        }
        request.Headers[name] = std::string(field.value().data(), field.value().size());
    }
    request.FromLoopback = _fromLoopback;
    request.Body = beastRequest.body();
    if (Lower(request.Header("content-encoding")) == "gzip") {
        // One byte past the longest body tells a stream that inflates too far, without inflating the rest.
        std::optional<std::string> inflated = engine::Gzip::DecompressPrefix(request.Body, LargestBody + 1);
        // Exactly 16,777,216 inflated bytes pass; getting the one extra byte means that the stream
        // holds more than allowed.
        if (inflated && inflated->size() > LargestBody) {
            refusal = ServerReply::Error(413, "the body is too long once inflated");
        } else if (!inflated) {
            refusal = ServerReply::Error(400, "the body is not a whole gzip stream");
        } else {
            // Handlers get the plain body, though the content-encoding header still says gzip.
            request.Body = std::move(*inflated);
        }
    }
    return request;
}

HttpSession::BeastReply HttpSession::Reply(const BeastRequest& beastRequest, const ServerReply& reply) const {
    BeastReply beastReply{static_cast<http::status>(reply.Status), beastRequest.version()};
    // Recognises a reply that already carries the envelope by its first header, which is why
    // EnvelopeHeaders has to keep "X-Env-T" in front; otherwise the envelope is added here.
    bool hasEnvelope = !reply.Headers.empty() && reply.Headers.front().first == "X-Env-T";
    if (!hasEnvelope) {
        for (const auto& [name, value] : _services->Envelope()) {
            beastReply.set(name, value);
        }
    }
    for (const auto& [name, value] : reply.Headers) {
        beastReply.set(name, value);
    }
    beastReply.set(http::field::server, "dustward-server");
    beastReply.set(http::field::content_type, reply.ContentType);
    bool acceptsGzip = Lower(beastRequest[http::field::accept_encoding]).find("gzip") != std::string::npos;
    // Small bodies gain little from gzip: 511 bytes go out as they are, 512 are compressed.
    if (acceptsGzip && reply.Body.size() >= SmallestCompressedReply) {
        beastReply.set(http::field::content_encoding, "gzip");
        beastReply.body() = engine::Gzip::Compress(reply.Body);
    } else {
        beastReply.body() = reply.Body;
    }
    // Follows the client's wish by default; Refuse and RefuseUpgrade override it on the finished
    // reply.
    beastReply.keep_alive(beastRequest.keep_alive());
    // Sets the content length from the body, so it has to come after the body is in its final,
    // perhaps compressed, form.
    beastReply.prepare_payload();
    return beastReply;
}

void HttpSession::Write(BeastReply reply) {
    // The write only refers to the message, so the handler shares its ownership until the last
    // byte is out.
    auto held = std::make_shared<BeastReply>(std::move(reply));
    http::async_write(_stream, *held, [self = shared_from_this(), held](beast::error_code error, std::size_t) {
        if (error) {
            return;
        }
        if (!held->keep_alive()) {
            beast::error_code ignored;
            self->_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
            return;
        }
        // Only now is the next request read, so replies leave in the order of their requests, and
        // the parser is not replaced while one is being answered.
        self->Read();
    });
}

}
