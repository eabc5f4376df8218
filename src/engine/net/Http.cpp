/*
 * Keeps the main thread's side of the HTTP client. Send stores the completion under a fresh id and
 * hands the request to the worker; Poll later takes the worker's replies and calls the matching
 * completions. The client is created by the first Send and dropped when the statics are reset, so
 * the other functions cope with there being none. An exchange counts as pending until its
 * completion has been taken out.
 */
#include "engine/net/Http.h"

#include "engine/format/Text.h"
#include "engine/net/HttpWorker.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    return {.Url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    // Filled by position, so it depends on the order of the first four fields of HttpRequest.
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        // Names and values are escaped before joining, so that an & or = within them does not
        // split a pair: "a" with "1&2" becomes a=1%262.
        pairs.push_back(Http::Escape(name) + "=" + Http::Escape(value));
    }
    return Post(std::move(url), Text::Join("&", pairs), "application/x-www-form-urlencoded");
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // The first match wins when a header is repeated.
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

/// The completions of the exchanges under way, which stay on the main thread, and the worker that runs them.
struct Client {
    std::map<ExchangeId, Completion> Waiting;
    /// Aborted here, and reported at the next Poll whatever the worker has done with them.
    std::vector<ExchangeId> Aborted;
    HttpWorker Worker;
};

std::unique_ptr<Client> client;
/// Never reset, so that an old id cannot name a new exchange.
ExchangeId lastId = 0;

/// Calls the exchange's completion once: a reply for one that has been reported already is dropped.
void Report(ExchangeId id, const HttpResponse& response) {
    // A completion may have reset the statics.
    if (!client) {
        return;
    }
    // Taken out of the map before the call, so a completion can send or abort without disturbing
    // an entry in use, and a second report finds nothing.
    if (const auto entry = client->Waiting.extract(id)) {
        if (entry.mapped()) {
            Guard([&] { entry.mapped()(response); });
        }
    }
}

void ReportAborted() {
    std::vector<ExchangeId> aborted;
    // Completions called below may abort more exchanges; those land in the emptied list and wait
    // for the next Poll.
    aborted.swap(client->Aborted);
    for (const ExchangeId id : aborted) {
        Report(id, {.Result = HttpResult::ConnectionError, .Error = "Request aborted"});
    }
}

void ReportReplies() {
    for (const auto& [id, response] : client->Worker.TakeReplies()) {
        Report(id, response);
    }
}

}

ON_RESET {
    client.reset();
}

FRAME_SYSTEM(BeginFrame, 0, Poll);

ExchangeId Send(const HttpRequest& request, Completion completed) {
    if (!client) {
        // A static local, so curl is initialized once per process even when the client is created
        // again after a reset.
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        client = std::make_unique<Client>();
    }
    // Ids start at 1. An empty completion is stored as well, so that its exchange counts as
    // pending.
    client->Waiting.try_emplace(++lastId, std::move(completed));
    client->Worker.Hand(lastId, request);
    return lastId;
}

void Abort(ExchangeId exchange) {
    // Unknown, finished and already aborted ids are ignored, which keeps an id from being listed
    // twice.
    if (!client || !client->Waiting.contains(exchange) ||
        std::ranges::find(client->Aborted, exchange) != client->Aborted.end()) {
        return;
    }
    client->Aborted.push_back(exchange);
    client->Worker.Drop(exchange);
}

// Aborts go first, so a reply that arrived for an aborted exchange finds no completion left and is
// dropped.
void Poll() {
    if (PendingCount() > 0) {
        ReportAborted();
        ReportReplies();
    }
}

int PendingCount() {
    return client ? static_cast<int>(client->Waiting.size()) : 0;
}

bool SettleTransfers(std::chrono::milliseconds limit) {
    return !client || client->Worker.WaitUntilSettled(limit);
}

bool AwaitAnswers(std::chrono::milliseconds limit) {
    return !client || client->Worker.WaitUntilAnswered(limit);
}

std::string Escape(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, which a string_view
    // without a terminator does not allow.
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
    // Built with the length, since decoded text may hold zero bytes, as from %00.
    return plain ? std::string(plain.get(), length) : "";
}

}
