/*
 * Runs one HTTP transfer inside a curl multi handle that it is given and does not own. The
 * constructor prepares the transfer and adds it to the group; curl then calls the static
 * callbacks, which collect body and headers and turn away forbidden redirects. Finish translates
 * curl's final code into a result, and End records the first outcome only. curl holds plain
 * pointers to this object, its body and its header list, so all of them must stay in place while
 * the transfer runs.
 */
#include "engine/net/HttpExchange.h"

#include "engine/format/Text.h"
#include "engine/storage/Gzip.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {

namespace {

// 64 MiB, or 67,108,864 bytes, for the body of one reply.
constexpr size_t MaxReplyBytes = 64 << 20;
constexpr long MaxRedirects = 8;

/// A line break in a header would let its text add headers of its own.
bool HasLineBreak(const HttpRequest& request) {
    // Method, names and values are joined, so that a single search covers them all.
    std::string head = request.Method;
    for (const auto& [name, value] : request.Headers) {
        head += name + value;
    }
    return head.find_first_of("\r\n") != std::string::npos;
}

constexpr const char* RefusedRedirectError = "A redirect to plain http off this machine was refused";

/// 127.0.0.0/8 and ::1, also written as an IPv4-mapped address.
bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const in_addr& ip = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        return (ntohl(ip.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&ip) || (IN6_IS_ADDR_V4MAPPED(&ip) && ip.s6_addr[12] == 127);
    }
    return false;
}

/// The address of a server as curl tells it, in text; none of a known family when it does not parse.
sockaddr_storage ServerAddress(const char* ip) {
    // Zeroed, so text that does not parse leaves a family that IsLoopback rejects.
    sockaddr_storage address{};
    if (inet_pton(AF_INET, ip, &reinterpret_cast<sockaddr_in*>(&address)->sin_addr) == 1) {
        address.ss_family = AF_INET;
    } else if (inet_pton(AF_INET6, ip, &reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr) == 1) {
        address.ss_family = AF_INET6;
    }
    return address;
}

}

// A failure here does not throw: it ends the exchange, which then already carries its response.
// The body is a copy of its own, compressed if asked, because curl reads it later without copying.
HttpExchange::HttpExchange(CURLM* group, const HttpRequest& request)
    : _group(group),
      _transfer(curl_easy_init()),
      _body(request.GzipBody ? Gzip::Compress(request.Body) : request.Body) {
    if (HasLineBreak(request)) {
        End(HttpResult::ConnectionError, "A request header holds a line break");
        return;
    }
    SetUp(request);
    if (curl_multi_add_handle(_group, _transfer) != CURLM_OK) {
        End(HttpResult::ConnectionError, "The request could not be started");
    }
}

HttpExchange::~HttpExchange() {
    // The transfer leaves the group before it is freed, and the header list goes last because the
    // transfer refers to it until then.
    curl_multi_remove_handle(_group, _transfer);
    curl_easy_cleanup(_transfer);
    curl_slist_free_all(_headers);
}

void HttpExchange::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
    _response.Status = static_cast<int>(status);
    // The order decides which message wins. A write error comes from ReceiveBody refusing an
    // oversized reply. A refused redirect also reaches this point as some curl error, so it must
    // be tested before the general case.
    if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
        End(HttpResult::DataProcessingError, "The reply could not be read");
    } else if (_redirectRefused) {
        End(HttpResult::ConnectionError, RefusedRedirectError);
    } else if (code != CURLE_OK) {
        // curl_easy_strerror gives a fixed text for the code, so the address does not slip into
        // the error.
        End(HttpResult::ConnectionError,
            code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(code));
    } else if (status >= 400) {
        // An error status is a complete reply for curl: body and headers have been received and
        // stay in the response.
        End(HttpResult::ProtocolError, "HTTP status " + std::to_string(status));
    } else {
        End(HttpResult::Success, {});
    }
}

void HttpExchange::End(HttpResult result, std::string error) {
    // Later calls change nothing, so an early failure is not overwritten by Finish.
    if (!HasEnded()) {
        _response.Result = result;
        _response.Error = std::move(error);
        // curl forbids this call from within its callbacks, so they report trouble by return value
        // and leave the ending to Finish.
        curl_multi_remove_handle(_group, _transfer);
    }
}

void HttpExchange::SetUp(const HttpRequest& request) {
    curl_easy_setopt(_transfer, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    // Keeps curl from using signals, which do not go together with threads.
    curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_transfer, CURLOPT_ACCEPT_ENCODING, "");
    // Negative values become 0, which to curl means no limit.
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 0)));
    curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    // The callbacks are static and get their exchange back through this pointer.
    curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_transfer, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(_transfer, CURLOPT_HEADERDATA, this);
    // A new connection is refused before it is made, a reused one before the request goes out.
    curl_easy_setopt(_transfer, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(_transfer, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(_transfer, CURLOPT_PREREQFUNCTION, &BeforeRequest);
    curl_easy_setopt(_transfer, CURLOPT_PREREQDATA, this);
    // A GET sends no body, even if the request holds one. For the rest the size is given
    // explicitly, because the body may contain zero bytes.
    if (request.Method != "GET") {
        curl_easy_setopt(_transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        curl_easy_setopt(_transfer, CURLOPT_POSTFIELDS, _body.data());
    }
    // Setting the post fields has already made this a POST, so only the verb is replaced: a PUT
    // still carries its body the same way.
    if (request.Method != "GET" && request.Method != "POST") {
        curl_easy_setopt(_transfer, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }
    // To curl, "Name:" drops a header of its own and "Name;" sends an empty one.
    _headers = curl_slist_append(_headers, "Expect:");
    // Matches the compression done in the constructor; both depend on the same flag.
    if (request.GzipBody) {
        _headers = curl_slist_append(_headers, "Content-Encoding: gzip");
    }
    for (const auto& [name, value] : request.Headers) {
        // curl copies each line, so the temporary string may go. An empty value for X-Tag is
        // written "X-Tag;".
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // curl keeps the pointer rather than a copy, so the list lives until the destructor.
    curl_easy_setopt(_transfer, CURLOPT_HTTPHEADER, _headers);
}

size_t HttpExchange::ReceiveBody(char* bytes, size_t, size_t count, void* exchange) {
    std::string& text = static_cast<HttpExchange*>(exchange)->_response.Text;
    // Checked before appending, so the text never exceeds the limit. Returning less than count
    // makes curl stop with CURLE_WRITE_ERROR, which Finish reports as a DataProcessingError.
    if (text.size() + count > MaxReplyBytes) {
        return 0;
    }
    text.append(bytes, count);
    return count;
}

size_t HttpExchange::ReceiveHeader(char* bytes, size_t, size_t count, void* exchange) {
    HttpFields& headers = static_cast<HttpExchange*>(exchange)->_response.Headers;
    // curl passes one header line at a time, without a terminating zero.
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        // Only the last reply of a chain of redirects counts.
        headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon only, so a value may contain more of them, as a time or an
        // address does. Lines without a colon are skipped.
        headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
    }
    return count;
}

// Stands in for curl's own socket creation, so the address can be judged before anything is sent
// to it.
curl_socket_t HttpExchange::OpenSocket(void* exchange, curlsocktype, curl_sockaddr* address) {
    if (static_cast<HttpExchange*>(exchange)->RefusesRedirectTo(&address->addr)) {
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

// Called once a connection is ready and before the request goes out, also when the connection is
// reused and OpenSocket was therefore not asked.
int HttpExchange::BeforeRequest(void* exchange, char* serverIp, char*, int, int) {
    const sockaddr_storage server = ServerAddress(serverIp);
    auto* self = static_cast<HttpExchange*>(exchange);
    if (self->RefusesRedirectTo(reinterpret_cast<const sockaddr*>(&server))) {
        return CURL_PREREQFUNC_ABORT;
    }
    // Set only after the redirect check, so a refused server does not count as reached.
    self->_reachedServer = true;
    return CURL_PREREQFUNC_OK;
}

bool HttpExchange::RefusesRedirectTo(const sockaddr* server) {
    long redirects = 0;
    curl_easy_getinfo(_transfer, CURLINFO_REDIRECT_COUNT, &redirects);
    const char* url = nullptr;
    curl_easy_getinfo(_transfer, CURLINFO_EFFECTIVE_URL, &url);
    const std::string_view https = "https://";
    const std::string_view scheme = std::string_view(url ? url : "").substr(0, https.size());
    // The case of the scheme is ignored; an address shorter than the prefix simply does not match.
    const bool secure = Text::EqualsIgnoreCase(scheme, https);
    if (redirects > 0 && !secure && !IsLoopback(server)) {
        _redirectRefused = true;
    }
    // The flag stays set, so after one refusal further addresses are refused too, and Finish can
    // name the reason.
    return _redirectRefused;
}

}
