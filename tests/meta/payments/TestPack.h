#pragma once

#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"

namespace game {

/// The gems pack that the purchaser tests sell; what the books grant of it is counted by each test's own books.
class TestPack final : public IPurchaseProduct {
public:
    static constexpr const char* PackId = "GemsPack";

    std::string Id() const override { return PackId; }
    std::string ProductDescription() const override { return {}; }
    void CompleteUnhandledPurchase(const Purchaser::Purchase&) override {}

    /// A catalogue of this one product: the pack when the predicate takes it, else none.
    static Ref<IPurchaseProduct> Find(const Purchaser::ProductPredicate& predicate) {
        const Ref<IPurchaseProduct> pack = New<TestPack>();
        return predicate(*pack) ? pack : nullptr;
    }
};

}
