#pragma once

#include "server/ServerContext.h"

#include <string>

namespace server {

/// The card-payment service that the game's card purchases talk to: a payment is created ("v3/payments"), its
/// confirmation page lets the player pay or cancel it ("card/pay"), and its status is read back
/// ("v3/payments/<id>"). The shop signs every API call with HTTP Basic authentication; its id and secret come from
/// the environment (DUSTWARD_CARD_SHOP_ID, DUSTWARD_CARD_SHOP_SECRET) and, while either is unset, every call is
/// refused. A create repeated with the same "Idempotence-Key" gives the same payment.
class CardPaymentHandlers {
public:
    explicit CardPaymentHandlers(ServerContext context);
    void Register(Router& router);

    /// Whether an "authorization" header names this shop with its secret.
    static bool IsShopAuthorised(const std::string& header);

private:
    ServerReply CreatePayment(ServerRequest& request);
    ServerReply PaymentStatus(ServerRequest& request);
    ServerReply ShowPage(ServerRequest& request);
    ServerReply AnswerPage(ServerRequest& request);

    /// The reply of the API for one stored payment; an empty object when there is none.
    Json Describe(const std::string& id, const std::string& host);
    /// The payment of a page request whose token matches, or the empty text.
    std::string PaymentOfPage(const ServerRequest& request);

    ServerContext _context;
};

}
