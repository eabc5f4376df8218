// The input is what arrives on a hub socket, read by the server from a client and by the client from the server:
// the framing, the handshake and the fields of every message.

#include "engine/object/Log.h"
#include "meta/server_client/HubProtocol.h"
#include "server/HubProtocol.h"

#include <cstdlib>
#include <string>

namespace {

/// The server's reading: split into messages, the handshake, then what each message asks for.
void ReadAsServer(std::string buffer) {
    bool handshaken = false;
    for (const server::Json& message : server::HubProtocol::TakeMessages(buffer)) {
        if (!handshaken) {
            server::HubProtocol::HandshakeReply(message);
            handshaken = true;
            continue;
        }
        server::HubProtocol::Read(message);
    }
    if (buffer.find(server::HubProtocol::RecordSeparator) != std::string::npos) {
        std::abort();
    }
}

/// The client's reading: split into records, the handshake's answer, then the fields it looks at.
void ReadAsClient(std::string buffer) {
    for (const engine::Json& record : game::HubProtocol::TakeRecords(buffer)) {
        game::HubProtocol::HandshakeError(record);
        const engine::Json* type = record.Find("type");
        if (type && type->IsInteger()) {
            type->AsInteger();
        }
    }
    if (buffer.find(game::HubProtocol::RecordSeparator) != std::string::npos) {
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const bool quiet = (engine::Log::SetConsoleOutput(false), true);
    (void)quiet;
    const std::string input(data, size);
    ReadAsServer(input);
    ReadAsClient(input);
    return 0;
}
