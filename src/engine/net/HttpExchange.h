#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

namespace engine {

/// One request on its way, and the reply so far. Private to the HTTP client.
class HttpExchange {
public:
    /// Joins the group of transfers, unless the request is malformed: then it has ended already.
    HttpExchange(CURLM* group, const HttpRequest& request, Http::Completion completed);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    bool Owns(const CURL* transfer) const { return transfer == _transfer; }
    bool HasEnded() const { return _response.Result != HttpResult::InProgress; }
    void Finish(CURLcode code);
    void End(HttpResult result, std::string error);
    void Report() const;

private:
    void SetUp(const HttpRequest& request);
    static size_t ReceiveBody(char* bytes, size_t, size_t count, void* exchange);
    static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* exchange);

    CURLM* _group;
    CURL* _transfer;
    curl_slist* _headers = nullptr;
    std::string _body;
    Http::Completion _completed;
    HttpResponse _response;
};

}
