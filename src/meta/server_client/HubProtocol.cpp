/*
 * Turns the client's outgoing hub messages into JSON text that ends with the record separator, and
 * cuts received text back into JSON values. The functions keep no state: the receive buffer
 * belongs to the caller, who adds new text at its end between calls.
 */
#include "meta/server_client/HubProtocol.h"

#include "engine/object/Log.h"

namespace game::HubProtocol {

namespace {

std::string Framed(const engine::Json& message) {
    return message.Dump() + RecordSeparator;
}

}

std::string Handshake() {
    return Framed(engine::Json::MakeObject({{"protocol", "json"}, {"version", 1}}));
}

std::string Invocation(const std::string& target, std::vector<engine::Json> arguments) {
    return Framed(engine::Json::MakeObject({{"type", static_cast<int>(MessageType::Invocation)},
                                            {"target", target},
                                            {"arguments", engine::Json::MakeArray(std::move(arguments))}}));
}

std::string Ping() {
    return Framed(engine::Json::MakeObject({{"type", static_cast<int>(MessageType::Ping)}}));
}

std::string Close() {
    return Framed(engine::Json::MakeObject({{"type", static_cast<int>(MessageType::Close)}}));
}

std::vector<engine::Json> TakeRecords(std::string& buffer) {
    std::vector<engine::Json> records;
    std::size_t end = buffer.find(RecordSeparator);
    std::size_t start = 0;
    while (end != std::string::npos) {
        // A view into the buffer, not a copy, so the buffer must stay untouched until the loop
        // ends.
        const std::string_view record(buffer.data() + start, end - start);
        try {
            records.push_back(engine::Json::Parse(record));
        } catch (const std::exception& exception) {
            engine::Log::Warning(std::string("[HubProtocol] Skipped a record that is not JSON: ") + exception.what());
        }
        start = end + 1;
        end = buffer.find(RecordSeparator, start);
    }
    // start is one past the last separator, or 0 when none was found. "A", separator, "B" gives
    // the record A and leaves "B".
    buffer.erase(0, start);
    return records;
}

// A missing error field and one that is not text both read as accepted.
std::string HandshakeError(const engine::Json& answer) {
    const engine::Json* error = answer.Find("error");
    return error && error->IsText() ? error->AsText() : std::string();
}

}
