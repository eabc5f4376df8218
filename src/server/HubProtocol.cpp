#include "server/HubProtocol.h"

namespace server::HubProtocol {

std::string Frame(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace) + RecordSeparator;
}

std::vector<Json> TakeMessages(std::string& buffer) {
    std::vector<Json> messages;
    std::size_t start = 0;
    for (std::size_t end = buffer.find(RecordSeparator); end != std::string::npos;
         end = buffer.find(RecordSeparator, start)) {
        Json message = Json::parse(buffer.substr(start, end - start), nullptr, false);
        messages.push_back(message.is_object() ? message : Json());
        start = end + 1;
    }
    buffer.erase(0, start);
    return messages;
}

std::string HandshakeReply(const Json& request) {
    if (!request.is_object() || request.value("protocol", "") != "json") {
        return Frame({{"error", "Only the json protocol is spoken here."}});
    }
    if (request.value("version", 0) != 1) {
        return Frame({{"error", "Only version 1 of the json protocol is spoken here."}});
    }
    return Frame(Json::object());
}

std::string InvocationOf(std::string_view target, const Json& argument) {
    return Frame({{"type", Invocation}, {"target", target}, {"arguments", Json::array({argument})}});
}

std::string CompletionOf(const std::string& invocationId, std::string_view error) {
    Json message = {{"type", Completion}, {"invocationId", invocationId}};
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
