#pragma once

#include "server/ClanStore.h"

namespace server {

/// "player/..." and "hero/get": publishing the own card and hero, reading the cards and heroes of others, the
/// e-mail address and the deletion of the own account. The clan on a published card is always the one this server
/// seats the player in, whatever the card says.
class PlayerHandlers {
public:
    explicit PlayerHandlers(ServerContext context) : _context(context), _clans(context) {}
    void Register(Router& router);

private:
    ServerReply Update(ServerRequest& request);
    ServerReply GetPlayers(ServerRequest& request);
    ServerReply GetHeroes(ServerRequest& request);
    ServerReply SetEmail(ServerRequest& request);
    ServerReply Delete(ServerRequest& request);
    ServerReply ReportCheater(ServerRequest& request);

    ServerContext _context;
    ClanStore _clans;
};

}
