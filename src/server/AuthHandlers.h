#pragma once

#include "server/ServerContext.h"

namespace server {

/// "auth/...": the device login, the emulated social links, the account lookup and the device swap.
class AuthHandlers {
public:
    explicit AuthHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

private:
    ServerReply LoginByDevice(ServerRequest& request);
    ServerReply LinkSocial(ServerRequest& request);
    ServerReply RelinkSocial(ServerRequest& request);
    ServerReply UnlinkSocial(ServerRequest& request);
    ServerReply LinkedSocials(ServerRequest& request);
    ServerReply Lookup(ServerRequest& request);
    ServerReply SwapDevice(ServerRequest& request);

    /// Moves the device to the player and tells the session it replaced, once the change is committed.
    Accounts::Login TakeOver(ServerRequest& request, const std::string& deviceId, const std::string& playerId);
    std::string PlayerOfSocial(int provider, const std::string& user) const;
    void Link(int provider, const std::string& user, const std::string& playerId);
    Json LookupAccount(const std::string& playerId) const;

    ServerContext _context;
};

}
