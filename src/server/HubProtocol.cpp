/*
 * Translates between the text of the hub stream and JSON messages. Incoming text is cut at the
 * record separators and parsed, then Read picks out the fields with the expected types. The
 * builders for outgoing messages all end in Frame, which writes the JSON and adds the separator.
 */
#include "server/HubProtocol.h"

#include "server/JsonDepth.h"

namespace server::HubProtocol {

std::string Frame(const Json& message) {
    // Invalid UTF-8 is replaced, where the default would throw. Control characters inside strings
    // are written escaped, so the separator cannot occur within a message.
    return message.dump(-1, ' ', false, Json::error_handler_t::replace) + RecordSeparator;
}

// With two whole messages "{}" and the start of a third, the separators stand at 2 and 5, so start
// ends at 6 and the erase leaves just the third. The erase waits until after the loop because the
// views point into the buffer.
std::vector<Json> TakeMessages(std::string& buffer) {
    std::vector<Json> messages;
    std::size_t start = 0;
    for (std::size_t end = buffer.find(RecordSeparator); end != std::string::npos;
         end = buffer.find(RecordSeparator, start)) {
        std::string_view text = std::string_view(buffer).substr(start, end - start);
        // A message nested too deeply is not read: copying it would recurse past the end of the stack.
        Json message = JsonDepth::Within(text) ? Json::parse(text, nullptr, false) : Json();
        messages.push_back(message.is_object() ? std::move(message) : Json());
        start = end + 1;
    }
    buffer.erase(0, start);
    return messages;
}

namespace {

/// The text under the key, or empty when it is missing or not a text.
std::string TextOf(const Json& message, const char* key) {
    const auto found = message.find(key);
    return found != message.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The whole number under the key, or 0 when it is missing or not a whole number.
int IntegerOf(const Json& message, const char* key) {
    const auto found = message.find(key);
    return found != message.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}

Received Read(const Json& message) {
    Received received;
    if (!message.is_object()) {
        return received;
    }
    // A missing type becomes 0, which matches no message type, so the connection ignores the
    // message.
    received.Type = IntegerOf(message, "type");
    received.Target = TextOf(message, "target");
    received.InvocationId = TextOf(message, "invocationId");
    const auto arguments = message.find("arguments");
    if (arguments != message.end() && arguments->is_array()) {
        received.Arguments = *arguments;
    }
    return received;
}

std::string HandshakeReply(const Json& request) {
    if (!request.is_object() || TextOf(request, "protocol") != "json") {
        return Frame({{"error", "Only the json protocol is spoken here."}});
    }
    // A missing version reads as 0 and is refused too.
    if (IntegerOf(request, "version") != 1) {
        return Frame({{"error", "Only version 1 of the json protocol is spoken here."}});
    }
    return Frame(Json::object());
}

std::string InvocationOf(std::string_view target, const Json& argument) {
    // The argument becomes a list of one, even if it is a list itself.
    return Frame({{"type", Invocation}, {"target", target}, {"arguments", Json::array({argument})}});
}

std::string CompletionOf(const std::string& invocationId, std::string_view error) {
    Json message = {{"type", Completion}, {"invocationId", invocationId}};
    // A completion carries either a result or an error, never both.
    if (error.empty()) {
        message["result"] = nullptr;
    } else {
        message["error"] = error;
    }
    return Frame(message);
}

std::string PingMessage() {
    return Frame({{"type", Ping}});
}

std::string CloseMessage(std::string_view error) {
    Json message = {{"type", Close}, {"allowReconnect", true}};
    if (!error.empty()) {
        message["error"] = error;
    }
    return Frame(message);
}

}
