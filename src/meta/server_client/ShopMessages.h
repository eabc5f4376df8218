#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the report, purchases and promo-code groups.

/// "report/cheater"
struct CheatReportRequest {
    std::string TargetId;
    std::string Reasons;
    std::string Source;  ///< Where the report was made.
};

/// The reply of "report/cheater".
struct CheatReportResponse {
    std::int32_t Reports = 0;
};

/// "purchases/start" and "purchases/validate"
struct PurchaseVerificationRequest {
    std::string ProductId;
    std::string TransactionId;
    std::string InGameProductId;
    std::string Payload;
    std::string ReceiptData;
    std::string Platform;
    std::string AmazonUserId;  ///< Not filled by the client.
};

/// Both empty: the purchase is valid.
struct ValidatePurchaseResponse {
    std::string Suspect;
    std::string Error;
};

/// "promocodes/redeem"
struct RedeemPromoCodeRequest {
    std::string Code;
};

/// The reply of "promocodes/redeem".
struct RedeemPromoCodeResponse {
    bool Success = false;
    std::string Error;
    std::string RewardsJson;
    std::string PromoName;
};

}
