#pragma once

#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"

#include <string>

namespace game {

/// A store that holds each purchase until the test answers it, paid or failed. One made by AnsweringAtOnce pays each
/// purchase the moment it is asked for.
class HeldStore final : public Purchaser::IImplementation {
public:
    /// A store that pays every purchase at once with the purchase asked for.
    static Ref<HeldStore> AnsweringAtOnce() {
        auto store = New<HeldStore>();
        store->_paysAtOnce = true;
        return store;
    }

    std::string Name() const override { return "TestStore"; }
    std::string GetPrice(int32_t tier) override { return std::to_string(tier) + ".00"; }
    double GetPriceValue(int32_t tier) override { return tier; }
    std::string GetIsoCurrencyCode() override { return "USD"; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override {
        Pending = New<Purchaser::Purchase>();
        Pending->Id = product->Id();
        Pending->Payload = payload;
        Pending->Tier = tier;
        Complete = std::move(completePurchase);
        if (_paysAtOnce) {
            Answer(true);
        }
    }
    void CheckPendingPurchases(Callback onCompleted) override { onCompleted(); }
    std::string TermsUrl() override { return {}; }
    std::string PrivacyUrl() override { return {}; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate&) override { return nullptr; }

    /// Answers the held purchase; gives what the buyer answered: whether it handled the purchase.
    bool Answer(bool paid) {
        const Purchaser::CompletePurchase complete = std::move(Complete);
        return complete(paid ? Pending : nullptr);
    }

    Ref<Purchaser::Purchase> Pending;
    Purchaser::CompletePurchase Complete;

private:
    bool _paysAtOnce = false;
};

}
