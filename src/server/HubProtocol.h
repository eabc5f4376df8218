#pragma once

#include "server/ServerRequest.h"

#include <string>
#include <string_view>
#include <vector>

/// The framing and the messages of the realtime hub protocol in its JSON form: every message is a JSON object
/// followed by the record separator 0x1E.
namespace server::HubProtocol {

enum MessageType { Invocation = 1, StreamItem = 2, Completion = 3, Ping = 6, Close = 7 };

constexpr char RecordSeparator = '\x1e';

std::string Frame(const Json& message);
/// Takes the whole messages off the front of the buffer, leaving an unfinished one in it. A message that is not a
/// JSON object comes out as a null value.
std::vector<Json> TakeMessages(std::string& buffer);

/// What a client's message asks for. A field of another type than the protocol's reads as absent.
struct Received {
    int Type = 0;
    std::string Target;
    std::string InvocationId;
    Json Arguments = Json::array();
};
Received Read(const Json& message);

std::string HandshakeReply(const Json& request);
std::string InvocationOf(std::string_view target, const Json& argument);
std::string CompletionOf(const std::string& invocationId, std::string_view error);
std::string PingMessage();
std::string CloseMessage(std::string_view error);

}
