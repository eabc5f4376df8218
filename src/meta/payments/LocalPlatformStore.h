#pragma once

#include "meta/payments/PlatformStoreService.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

/// The platform's purchasing service as a desktop plays it. It sells every product at the tier's price in its
/// currency and keeps each purchase in its folder until the game confirms it; an unconfirmed purchase is delivered
/// again at the next start. Its script, platform_store.json in that folder, sets the currency
/// ({"Currency": "EUR"}) and makes the next purchases fail ({"Fail": ["UserCancelled"]}, names of
/// PurchaseFailureReason members, or "InvalidReceipt" for a purchase whose receipt fails the check).
class LocalPlatformStore final : public PlatformStoreService {
public:
    /// An empty folder keeps everything in memory.
    explicit LocalPlatformStore(std::string folder);

    void Initialize(const std::vector<std::string>& productIds, Ref<IStoreListener> listener) override;
    bool IsInitialized() const override { return _initialized; }
    const std::vector<StoreCatalogueItem>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    bool ValidateReceipt(const std::string& receipt) override;

    void SetCurrency(const std::string& currency);
    void AddFailure(const std::string& reason);
    /// A purchase paid while the game was not running, delivered at the next start.
    void AddUnconfirmed(const StoreDelivery& delivery);
    const std::vector<StoreDelivery>& Unconfirmed() const { return _unconfirmed; }

private:
    void Load();
    void Save() const;
    static std::string PriceText(double price, const std::string& currency);

    std::string _folder;
    std::string _currency = "RUB";
    std::deque<std::string> _failures;
    std::vector<StoreDelivery> _unconfirmed;
    std::vector<StoreCatalogueItem> _products;
    Ref<IStoreListener> _listener;
    bool _initialized = false;
};

}
