#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

namespace game {

/// The real-money product that opens the cascade's paid track; its product id is the asset's name. A sale's payload
/// ("1" or "2") names the sale in analytics.
class CascadeInAppConfig final : public ConfigAssetWithInApp {
public:
    std::string GetAnalyticsId(const std::string& payload) const override;
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// A purchase that completed after the screen was gone opens the track and shows what it granted.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;

    /// The sale number that the payload carries; 0 for none.
    static int SaleOf(const std::string& payload);
};

}
