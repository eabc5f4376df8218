#pragma once

#include "server/ServerContext.h"

#include <string>

namespace server {

/// Promo codes: "promocodes/redeem" checks a code for the asking player and answers with its rewards, once per
/// player and up to the code's limit; "admin/promocode" creates or replaces a code from this machine.
class PromoCodeHandlers {
public:
    explicit PromoCodeHandlers(ServerContext context);
    void Register(Router& router);

private:
    ServerReply Redeem(ServerRequest& request);
    ServerReply CreateCode(ServerRequest& request);

    ServerContext _context;
};

}
