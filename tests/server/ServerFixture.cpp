/*
 * Runs a GameServer over a temporary folder for each test and talks to it through a real loopback
 * connection. Login goes through PostJson and Post to Send, which opens a new connection for each
 * call and returns the reply with its body inflated. The folder outlives the servers made over it,
 * which is what lets Restart show what was stored.
 */
#include "ServerFixture.h"

#include "engine/storage/Gzip.h"

#include <filesystem>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

ServerOptions OptionsFor(const std::string& folder) {
    ServerOptions options;
    // Port 0 lets the system pick a free port, so tests that run side by side do not collide.
    options.Port = 0;
    options.DataFolder = folder;
    options.Threads = 2;
    return options;
}

// HTTP header names do not depend on case, so "content-encoding" must match "Content-Encoding".
bool SameName(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}

Json TestReply::BodyJson() const {
    return Json::parse(Body);
}

std::string TestReply::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) {
            return value;
        }
    }
    return {};
}

TestFolder::TestFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "dustward-server-test-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so the string is a usable path only
    // after this call.
    if (!mkdtemp(folder.data())) {
        throw std::runtime_error("cannot make a folder for the test");
    }
    _path = folder;
}

TestFolder::~TestFolder() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the whole test program.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

ServerFixture::ServerFixture() {
    _server = std::make_unique<GameServer>(OptionsFor(_folder));
    _server->Start();
}

ServerFixture::~ServerFixture() {
    // The server lets go of its database before its folder goes.
    _server.reset();
}

void ServerFixture::Restart() {
    // The old server must let go of the folder first. Assigning the new one directly would
    // construct it while the old one still existed. The port may change here, which is why Send
    // asks for it on each call.
    _server.reset();
    _server = std::make_unique<GameServer>(OptionsFor(_folder));
    _server->Start();
}

TestReply ServerFixture::Send(const std::string& path, const std::string& body, const Call& call) {
    net::io_context context;
    beast::tcp_stream stream(context);
    stream.connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), Port()));
    // The path is given without its leading slash, and 11 stands for HTTP/1.1.
    http::request<http::string_body> request{http::string_to_verb(call.Method), "/" + path, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    if (!call.Token.empty()) {
        request.set(http::field::authorization, "Bearer " + call.Token);
    }
    // These come after the standard headers and set replaces a field of the same name, so a test
    // can override one.
    for (const auto& [name, value] : call.Headers) {
        request.set(name, value);
    }
    if (call.Gzip) {
        request.set(http::field::content_encoding, "gzip");
        request.body() = engine::Gzip::Compress(body);
    } else {
        request.body() = body;
    }
    // Sets Content-Length from the body, so it must come after the body is in its final form,
    // compressed or plain.
    request.prepare_payload();
    // The server may answer and close before it has read all of a body too long for it.
    beast::error_code unfinished;
    http::write(stream, request, unfinished);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    http::read(stream, buffer, parser);
    const auto& response = parser.get();
    TestReply reply;
    reply.Status = response.result_int();
    for (const auto& field : response) {
        reply.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    reply.Body = response.body();
    if (reply.Header("Content-Encoding") == "gzip") {
        // A body that does not inflate becomes a marker text, so the test fails on what it
        // compares and shows why.
        reply.Body = engine::Gzip::Decompress(reply.Body, 64 * 1024 * 1024).value_or("<damaged gzip>");
    }
    return reply;
}

TestReply ServerFixture::Post(const std::string& path, const Json& body, const std::string& token) {
    // A null body is sent as no bytes at all, not as the text "null".
    return Send(path, body.is_null() ? "" : body.dump(), {.Token = token});
}

Json ServerFixture::PostJson(const std::string& path, const Json& body, const std::string& token) {
    TestReply reply = Post(path, body, token);
    EXPECT_EQ(reply.Status, 200) << path << ": " << reply.Body;
    // EXPECT lets the test go on, so a failed call gives an empty object; the body of an error
    // need not be JSON.
    return reply.Status == 200 ? reply.BodyJson() : Json::object();
}

ServerFixture::Player ServerFixture::Login(const std::string& deviceId) {
    Json reply = PostJson("auth/device", {{"DeviceId", deviceId}});
    // After a failed call the reply is an empty object, and both fields come back empty instead of
    // throwing.
    return {reply.value("PlayerId", ""), reply.value("Token", "")};
}

}
