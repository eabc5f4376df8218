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

    /// Checks the signature of the token that a hub connection presents. Reads no database, so it may run on any
    /// thread, before the connection waits for the database.
    void Screen(ServerRequest& request) const;
    /// On the database thread: a refusal, or nothing when the connection may open (the request then names its player
    /// and session). Screens the request first unless it was screened. Never throws: a failure of the database
    /// refuses the connection with 500.
    std::optional<ServerReply> Admit(ServerRequest& request);

private:
    ServerReply Negotiate(ServerRequest& request);
    /// The player of the screened token while its session is current, read in a transaction of its own.
    std::optional<Accounts::Identity> CurrentIdentity(const ServerRequest& request);

    ServerContext _context;
};

}
