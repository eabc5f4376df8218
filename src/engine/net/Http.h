#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names with their values, in order: headers or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// ProtocolError is a status of 400 or above; DataProcessingError is a reply that could not be decoded or kept.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// What to send. Only http and https addresses are served, and certificates are always checked.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpFields Headers;
    std::string Body;        ///< Raw bytes.
    int TimeoutSeconds = 0;  ///< For the whole exchange; 0 is no limit.
    bool GzipBody = false;   ///< The client compresses the body off the main thread and says so in a header.

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
};

/// How an exchange ended.
struct HttpResponse {
    HttpResult Result = HttpResult::InProgress;
    int Status = 0;     ///< 0 when the server never answered.
    std::string Text;   ///< The body, of an error reply too.
    std::string Error;  ///< Empty on success. Never holds the address, which may carry a secret.
    HttpFields Headers;

    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

/// The HTTP client. It never blocks and never logs. Exchanges advance on a thread of the client's own; completions
/// are called on the main thread, in the frame's Poll.
namespace Http {

using ExchangeId = std::uint64_t;
using Completion = std::function<void(const HttpResponse&)>;

/// Calls completed exactly once, in a later Poll, unless the statics are reset first.
ExchangeId Send(const HttpRequest& request, Completion completed = {});
/// Ends an exchange as a connection error at the next Poll. Does nothing for one that has ended.
void Abort(ExchangeId exchange);
/// Advances the exchanges and reports those that ended. The frame loop calls it.
void Poll();
int PendingCount();
/// For a harness whose frames run faster than the wall clock, never for the game: waits up to the limit until every
/// transfer has ended or reached its server, so that a refused connection is read in the next frame, run after run.
/// True when none is left connecting.
bool SettleTransfers(std::chrono::milliseconds limit);
/// For the same harness against a server of its own: waits up to the limit until every transfer has ended, so that
/// each reply is read in the frame after the one that sent it, run after run. True when none is left under way.
bool AwaitAnswers(std::chrono::milliseconds limit);
/// Percent-encodes all but letters, digits and -._~
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

}

}
