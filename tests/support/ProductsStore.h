#pragma once

#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <string>
#include <vector>

namespace game {

/// A back-end that only knows its products: enough for the books to find what they complete. Each purchase asked of
/// it fails at once. One made by OfCurrentPlayer knows the products the current profile lists, as the game's handler
/// does.
class ProductsStore final : public Purchaser::IImplementation {
public:
    /// A store whose products are those that the current player's profile lists at each ask.
    static Ref<ProductsStore> OfCurrentPlayer() {
        auto store = New<ProductsStore>();
        store->_ofCurrentPlayer = true;
        return store;
    }

    std::vector<Ref<IPurchaseProduct>> Products;

    std::string Name() const override { return "Test"; }
    std::string GetPrice(int32_t tier) override { return std::to_string(tier); }
    double GetPriceValue(int32_t tier) override { return tier; }
    std::string GetIsoCurrencyCode() override { return "EUR"; }
    void Buy(Ref<IPurchaseProduct>, std::string, int32_t, Purchaser::CompletePurchase complete) override {
        complete(nullptr);
    }
    void CheckPendingPurchases(Callback onCompleted) override { onCompleted(); }
    std::string TermsUrl() override { return {}; }
    std::string PrivacyUrl() override { return {}; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate& predicate) override {
        for (const Ref<IPurchaseProduct>& product : Listed()) {
            if (predicate(*product)) {
                return product;
            }
        }
        return nullptr;
    }

private:
    std::vector<Ref<IPurchaseProduct>> Listed() const {
        if (_ofCurrentPlayer) {
            return IGetCurrentPlayer::Profile()->GetPurchaseProducts();
        }
        return Products;
    }

    bool _ofCurrentPlayer = false;
};

}
