#include "engine/net/Http.h"

#include "engine/format/Text.h"
#include "engine/net/HttpExchange.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"

#include <map>
#include <memory>

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    return {.Url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(Http::Escape(name) + "=" + Http::Escape(value));
    }
    return Post(std::move(url), Text::Join("&", pairs), "application/x-www-form-urlencoded");
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (Text::EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

}

namespace engine::Http {

namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

/// The exchanges under way, oldest first, and the connections that they share.
struct Client {
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> Group{curl_multi_init(), curl_multi_cleanup};
    std::map<ExchangeId, HttpExchange> Exchanges;
};

std::unique_ptr<Client> client;
/// Never reset, so that an old id cannot name a new exchange.
ExchangeId lastId = 0;

void AdvanceTransfers() {
    int remaining = 0;
    curl_multi_perform(client->Group.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(client->Group.get(), &remaining)) {
        const CURLMsg done = *message;
        for (auto& [id, exchange] : client->Exchanges) {
            if (done.msg == CURLMSG_DONE && exchange.Owns(done.easy_handle)) {
                exchange.Finish(done.data.result);
            }
        }
    }
}

void ReportEnded() {
    std::vector<ExchangeId> ended;
    for (const auto& [id, exchange] : client->Exchanges) {
        if (exchange.HasEnded()) {
            ended.push_back(id);
        }
    }
    for (const ExchangeId id : ended) {
        if (const auto entry = client->Exchanges.extract(id)) {
            Guard([&] { entry.mapped().Report(); });
        }
    }
}

}

ON_RESET {
    client.reset();
}

FRAME_SYSTEM(BeginFrame, 0, Poll);

ExchangeId Send(const HttpRequest& request, Completion completed) {
    if (!client) {
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        client = std::make_unique<Client>();
    }
    client->Exchanges.try_emplace(++lastId, client->Group.get(), request, std::move(completed));
    return lastId;
}

void Abort(ExchangeId exchange) {
    if (client && client->Exchanges.contains(exchange)) {
        client->Exchanges.at(exchange).End(HttpResult::ConnectionError, "Request aborted");
    }
}

void Poll() {
    if (PendingCount() > 0) {
        AdvanceTransfers();
        ReportEnded();
    }
}

int PendingCount() {
    return client ? static_cast<int>(client->Exchanges.size()) : 0;
}

std::string Escape(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Unescape(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    return plain ? std::string(plain.get(), length) : "";
}

}
