#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the web-shop currency requests: "xcoin/balance", "xcoin/spend" and "xcoin/purchasesreported".

/// One web-shop order that credited currency.
struct XCoinWebPurchase {
    std::string OrderId;
    std::string TransactionId;
    std::string ProductId;
    int32_t XCoin = 0;
    int32_t Tier = 0;
    double Amount = 0;
    std::string Currency;
    double PayoutValue = 0;
    std::string PayoutCurrency;
};

/// The reply of "xcoin/balance".
struct XCoinBalanceResponse {
    int32_t Balance = 0;
    std::vector<XCoinWebPurchase> Purchases;
};

/// "xcoin/purchasesreported"
struct XCoinPurchasesReportedRequest {
    std::vector<std::string> OrderIds;
};

/// "xcoin/spend". The server answers a SpendId that it has seen with the answer it gave first, so a spend whose
/// answer was lost is sent again under its id and spends once.
struct XCoinSpendRequest {
    std::string InGameProductId;
    std::string ProductId;
    std::string Payload;
    int32_t Tier = 0;
    std::string SpendId;
};

/// The reply of "xcoin/spend".
struct XCoinSpendResponse {
    bool Ok = false;
    int32_t Balance = 0;
    int32_t Spent = 0;
    std::string TransactionId;
    std::string Error;
};

}
