#pragma once

#include "server/Deliveries.h"
#include "server/ServerContext.h"

namespace server {

/// "admin/...", open to this machine only: what scenarios and developers switch on a running server. The game
/// settings of the envelope, the clock's offset, mails and profile changes for a player, the server list, hub
/// pushes, a rival's published card and the suspect flags the server holds for a player.
class AdminHandlers {
public:
    explicit AdminHandlers(ServerContext context) : _context(context), _deliveries(context.Data) {}
    void Register(Router& router);

private:
    ServerReply Settings(ServerRequest& request);
    ServerReply Clock(ServerRequest& request);
    ServerReply Mail(ServerRequest& request);
    ServerReply Change(ServerRequest& request);
    ServerReply Servers(ServerRequest& request);
    ServerReply Push(ServerRequest& request);
    ServerReply Card(ServerRequest& request);
    ServerReply Ban(ServerRequest& request);

    std::string ExistingPlayer(const Json& body) const;

    ServerContext _context;
    Deliveries _deliveries;
};

}
