#pragma once

#include "server/ServerContext.h"

#include <optional>

namespace server {

/// The HTTP side of the realtime hub: "hub/negotiate", and the check of a WebSocket that asks to join "/hub". Both
/// want a token of the player's current session, from the "access_token" query or the "Authorization" header.
class HubHandlers {
public:
    explicit HubHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    /// A refusal, or nothing when the connection may open (the request then names its player and session).
    std::optional<ServerReply> Admit(ServerRequest& request);

private:
    ServerReply Negotiate(ServerRequest& request);

    ServerContext _context;
};

}
