#pragma once

#include "engine/reflect/Json.h"
#include "meta/payments/AnalyticsPurchase.h"

#include <string>

namespace game {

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
