#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Why the platform's purchasing service could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// Why a purchase of the platform's store failed; the numbers are the service's.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// A product of the store's catalogue.
struct StoreCatalogueItem {
    std::string Id;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    bool AvailableToPurchase = true;
};

/// A purchase that the store delivers: after paying, or again at start-up while it is not confirmed.
struct StoreDelivery {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
};

/// Hears the purchasing service; every call comes on the main thread.
class IStoreListener : public virtual Object {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    /// The listener answers nothing: a delivery stays with the store until ConfirmPendingPurchase.
    virtual void ProcessPurchase(const StoreDelivery& delivery) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                  const std::optional<std::string>& message) = 0;
};

/// What the game asks of the platform's in-app purchasing service.
class PlatformStoreService : public virtual Object {
public:
    /// A listener that is gone by the time of an answer misses it; what it missed the store delivers again.
    virtual void Initialize(const std::vector<std::string>& productIds, Ref<IStoreListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<StoreCatalogueItem>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// The local check of a receipt against the store's keys; false is a security failure.
    virtual bool ValidateReceipt(const std::string& receipt) = 0;

    /// The service of the process: the local one unless a test or a platform layer replaced it.
    static Ref<PlatformStoreService>& Instance();
};

}
