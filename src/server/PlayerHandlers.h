#pragma once

#include "server/ServerContext.h"

namespace server {

/// "player/..." and "hero/get": publishing the own card and hero, reading the cards and heroes of others, the
/// e-mail address and the deletion of the own account.
class PlayerHandlers {
public:
    explicit PlayerHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

private:
    ServerReply Update(ServerRequest& request);
    ServerReply GetPlayers(ServerRequest& request);
    ServerReply GetHeroes(ServerRequest& request);
    ServerReply SetEmail(ServerRequest& request);
    ServerReply Delete(ServerRequest& request);
    ServerReply ReportCheater(ServerRequest& request);

    ServerContext _context;
};

}
