/*
 * Supplies the default analytics answers for products and the ones for assets sold under their own
 * name; both report the product's Id, give no details and ignore the payload.
 */
#include "meta/payments/ConfigAssetWithInApp.h"

#include "engine/reflect/Describe.h"
#include "meta/payments/Purchaser.h"

namespace game {

DESCRIBE(ConfigAssetWithInApp, Asset) {
    // Saved under the public name, without the member's underscore.
    FIELD_AS("ProductDescription", _productDescription);
}

std::string IPurchaseProduct::GetAnalyticsId(const std::string&) const {
    return Id();
}

std::string IPurchaseProduct::GetAnalyticsIdDetails(const std::string&) const {
    return {};
}

void IPurchaseProduct::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    Log::Error("TODO");
}

// The Id is the asset's name, so renaming an asset changes the Id under which its earlier
// purchases are looked up.
std::string ConfigAssetWithInApp::Id() const {
    return std::string(AssetName());
}

std::string ConfigAssetWithInApp::ProductDescription() const {
    return _productDescription;
}

std::string ConfigAssetWithInApp::GetAnalyticsId(const std::string&) const {
    return std::string(AssetName());
}

std::string ConfigAssetWithInApp::GetAnalyticsIdDetails(const std::string&) const {
    return {};
}

}
