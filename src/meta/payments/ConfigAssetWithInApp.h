#pragma once

#include "engine/reflect/Asset.h"
#include "meta/payments/IPurchaseProduct.h"

namespace game {

/// A configuration asset sold for real money under its own name: shop items, offers, packs, passes and the like.
/// Each kind grants its own unhandled purchases.
class ConfigAssetWithInApp : public Asset, public IPurchaseProduct {
public:
    std::string Id() const override;
    std::string ProductDescription() const override;
    std::string GetAnalyticsId(const std::string& payload) const override;
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override = 0;

private:
    DESCRIBED;
    std::string _productDescription;
};

}
