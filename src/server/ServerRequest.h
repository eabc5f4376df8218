#pragma once

#include "server/TokenService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

/// Thrown by a handler for a request it cannot take; answered with status 400 and the message.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by a handler for a request that it understood and will not do; answered with the status and the message,
/// and nothing the handler changed before is kept.
class Refused : public BadRequest {
public:
    Refused(int status, const std::string& message) : BadRequest(message), Status(status) {}
    int Status;
};

/// One HTTP request as the handlers see it: the path without its leading "/", the body already decompressed, and,
/// once the router has checked the token, whose request it is.
class ServerRequest {
public:
    /// What the router found out about a request before it waits for the database: nothing of it needs a player's
    /// data, so it is worked out on the thread that read the request.
    struct Screening {
        std::optional<TokenService::Claims> Claims;  ///< Of the token presented, when its signature holds.
        std::optional<std::string> Fault;            ///< Why the route's own check of the body refused it.
    };

    std::string Method;
    std::string Path;
    std::string Query;
    std::map<std::string, std::string> Headers;  ///< Names in lower case.
    std::string Body;
    bool FromLoopback = false;

    std::string PlayerId;  ///< Set by the router for requests that need a player; from the verified token only.
    std::string SessionId;
    std::optional<Screening> Screened;  ///< Set by the router's screening, before the request waits for the database.
    /// Work that must wait until the request's transaction is committed, such as pushes to the hub.
    std::vector<std::function<void()>> AfterCommit;

    /// The header's value, or the empty text.
    std::string Header(std::string_view lowerCaseName) const;
    /// The query parameter's value, percent-decoded, or the empty text.
    std::string QueryValue(std::string_view name) const;
    /// The body as a JSON object: {} for an empty body. Throws BadRequest for anything else. Parsed once, and a
    /// body that is no JSON object is refused once: the router parses it before the request waits for the database.
    const Json& JsonBody() const;

private:
    const Json& ParseBody() const;

    mutable std::optional<Json> _json;
    mutable std::optional<std::string> _jsonFault;
};

/// One reply: a status, a body and the headers the handler adds; the router adds the envelope. A body may be left to
/// write until the reply leaves the database thread (Finish), so that turning it into text holds up no other
/// request.
class ServerReply {
public:
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers;

    /// The body is written when the reply is finished.
    static ServerReply FromJson(Json body);
    /// A reply whose body the writer makes when the reply is finished; the writer may run on any thread, so it holds
    /// its own copy of all it reads.
    static ServerReply Later(std::function<std::string()> writer);
    static ServerReply Error(int status, std::string_view message);
    /// The text of a JSON body, as every reply writes it.
    static std::string JsonText(const Json& body);

    /// Writes the body that was left to write; does nothing when there is none.
    void Finish();

private:
    std::function<std::string()> _writer;
};

/// Reading the fields of a request body, with the defaults of missing keys. A field of the wrong type throws
/// BadRequest, so a handler never acts on a value it misread.
namespace Field {

std::string Text(const Json& body, std::string_view key);
long long Integer(const Json& body, std::string_view key, long long fallback = 0);
/// A whole number from smallest to largest; a missing one reads as the fallback. Throws BadRequest otherwise.
long long Bounded(const Json& body, std::string_view key, long long smallest, long long largest,
                  long long fallback = 0);
bool Flag(const Json& body, std::string_view key);
std::vector<std::string> Texts(const Json& body, std::string_view key);

}

/// Percent-decoding of URL parts, and percent-encoding of header values.
namespace UrlText {

std::string Decode(std::string_view text);
std::string Encode(std::string_view text);

}

}
