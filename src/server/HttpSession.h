#pragma once

#include "server/HttpListener.h"

#include <memory>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace server {

/// One client's HTTP/1.1 connection: reads requests one after another (keep-alive), inflates gzip bodies, hands them
/// on and writes the replies, gzip-compressed when the client accepts it.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<HttpServices> services);
    void Start();

private:
    using BeastRequest = boost::beast::http::request<boost::beast::http::string_body>;
    using BeastReply = boost::beast::http::response<boost::beast::http::string_body>;

    void Read();
    void ReadBody();
    void OnRead(boost::beast::error_code error);
    void Write(BeastReply reply);
    void Upgrade();
    /// Opens the hub connection once it was admitted, or answers its refusal.
    void OnHubAdmitted(BeastRequest beastRequest, const ServerRequest& request,
                       const std::optional<ServerReply>& refusal);
    /// Answers a request to upgrade with its refusal and closes the connection.
    void RefuseUpgrade(const BeastRequest& beastRequest, const ServerReply& refusal);
    /// Answers a request that cannot be read and closes the connection.
    void Refuse(const ServerReply& refusal);
    static bool IsMalformed(boost::beast::error_code error);
    ServerRequest Translate(const BeastRequest& beastRequest, std::optional<ServerReply>& refusal) const;
    BeastReply Reply(const BeastRequest& beastRequest, const ServerReply& reply) const;

    boost::beast::tcp_stream _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    std::shared_ptr<HttpServices> _services;
    bool _fromLoopback = false;
};

}
