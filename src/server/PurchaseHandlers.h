#pragma once

#include "server/ServerContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Real-money purchases as the server sees them: the announcement and validation of store purchases
/// ("purchases/start", "purchases/validate"), web pay-station orders with their status and a small payment page
/// that a player (or a test) pays or cancels ("xsolla/token", "xsolla/status", "pay/station"), and the web-shop
/// currency kept here per player ("xcoin/balance", "xcoin/spend", "xcoin/purchasesreported", and "admin/xcoin" to
/// credit an order from this machine). Every change of a balance is pushed as "XCoinBalanceChanged". A spend that
/// names itself ("SpendId") is answered as it was the first time whenever it comes again, so a game that lost the
/// answer asks again and the player pays once.
class PurchaseHandlers {
public:
    explicit PurchaseHandlers(ServerContext context);
    void Register(Router& router);

    /// Web-shop currency per whole price unit; a tier costs tier times this, less one.
    static constexpr long long XCoinPerTier = 100;

private:
    ServerReply StartPurchase(ServerRequest& request);
    ServerReply ValidatePurchase(ServerRequest& request);
    ServerReply CreateOrder(ServerRequest& request);
    ServerReply OrderStatus(ServerRequest& request);
    ServerReply ShowPayPage(ServerRequest& request);
    ServerReply AnswerPayPage(ServerRequest& request);
    ServerReply XCoinBalance(ServerRequest& request);
    ServerReply SpendXCoin(ServerRequest& request);
    ServerReply ReportXCoinPurchases(ServerRequest& request);
    ServerReply CreditXCoin(ServerRequest& request);

    /// What a spend of that id was answered first, with the balance as it stands now; none for a new id.
    std::optional<Json> FirstSpendAnswer(const std::string& player, const std::string& spendId);
    /// A refusal, kept under the spend's id when it has one.
    ServerReply RefuseSpend(const std::string& player, const std::string& spendId, long long balance,
                            std::string_view error);
    long long Balance(const std::string& player);
    void ChangeBalance(ServerRequest& request, const std::string& player, long long delta);
    /// Asks the game to fetch its balance again ("X-Env-R: xcoin") while web-shop orders wait to be reported.
    ServerReply WithRefreshFlag(const std::string& player, ServerReply reply);
    /// The order of a pay-page request whose token matches, or the empty text.
    std::string OrderOfPage(const ServerRequest& request);

    ServerContext _context;
};

}
