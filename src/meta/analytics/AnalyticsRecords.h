#pragma once

#include "engine/reflect/Json.h"

#include <string>

namespace game {

/// A completed real-money purchase, as the purchase flow reports it.
struct AnalyticsPurchaseInfo {
    std::string Id;  ///< The product's analytics id.
    std::string IdDetails;
    int Tier = 0;
    std::string StoreId;
    std::string TransactionId;
    std::string Payload;
    std::string Reciept;
    std::string RecieptSignature;
    double Price = 0.0;
    std::string Currency;
    std::string Store;  ///< "GooglePlay", "RuStore", "Yookassa".
    double PayoutValue = 0.0;
    std::string PayoutCurrency;
};

/// What one ad impression earned.
struct AnalyticsAdsRevenueInfo {
    std::string Currency;
    double Value = 0.0;
    std::string AdNetwork;
    std::string AdPlacementId;
    std::string AdPlacementName;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdFormat;
    engine::Json Payload;
    std::string Precision;
};

/// The player's consent, as the analytics services are told of it.
struct AnalyticsConsent {
    bool IsGdpr = false;
    bool HasDataConsent = false;
    bool IsChild = false;

    bool AnonymousOnly() const { return IsChild || !HasDataConsent; }
    /// Built afresh from the agreements on each call.
    static AnalyticsConsent Current();
};

}
