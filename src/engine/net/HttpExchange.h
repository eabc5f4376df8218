#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <utility>

struct sockaddr;

namespace engine {

/// One request on its way, and the reply so far. Private to the HTTP client, and used on its thread only.
class HttpExchange {
public:
    /// Joins the group of transfers, unless the request is malformed: then it has ended already.
    HttpExchange(CURLM* group, const HttpRequest& request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    bool Owns(const CURL* transfer) const { return transfer == _transfer; }
    bool HasEnded() const { return _response.Result != HttpResult::InProgress; }
    /// The request has gone out on a connection, and the exchange waits for the server now.
    bool HasReachedServer() const { return HasEnded() || _reachedServer; }
    void Finish(CURLcode code);
    void End(HttpResult result, std::string error);
    /// The reply, once the exchange has ended.
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    void SetUp(const HttpRequest& request);
    static size_t ReceiveBody(char* bytes, size_t, size_t count, void* exchange);
    static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* exchange);
    static curl_socket_t OpenSocket(void* exchange, curlsocktype, curl_sockaddr* address);
    static int BeforeRequest(void* exchange, char* serverIp, char*, int, int);
    /// A redirect may lead to https anywhere, and to plain http only on this machine: the request's headers carry
    /// secrets that must not cross a network in the clear.
    bool RefusesRedirectTo(const sockaddr* server);

    CURLM* _group;
    CURL* _transfer;
    curl_slist* _headers = nullptr;
    std::string _body;
    bool _redirectRefused = false;
    bool _reachedServer = false;
    HttpResponse _response;
};

}
