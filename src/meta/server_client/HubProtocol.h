#pragma once

#include "engine/reflect/Json.h"

#include <string>
#include <vector>

namespace game {

/// The hub protocol in its JSON encoding: each message is a JSON object followed by the record separator 0x1E. The
/// client opens with a handshake, then both sides exchange invocations by name, pings and a close.
namespace HubProtocol {

constexpr char RecordSeparator = '\x1e';

enum class MessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7
};

std::string Handshake();
/// A call of a hub method that expects no result.
std::string Invocation(const std::string& target, std::vector<engine::Json> arguments);
std::string Ping();
std::string Close();

/// Takes the whole records from the buffer and leaves a partial one in it. Records that are not JSON are skipped.
std::vector<engine::Json> TakeRecords(std::string& buffer);
/// The handshake's answer: empty text when it was accepted, else the server's error.
std::string HandshakeError(const engine::Json& answer);

}

}
