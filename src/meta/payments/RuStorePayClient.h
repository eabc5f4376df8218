#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// An error of the store SDK. The kind tells the SDK's exception classes apart: a payment exception may carry a
/// cause; the network failure and the player's cancel are kinds of payment exception.
struct RuStoreError {
    enum class Kind { Error, PaymentException, PaymentNetworkException, ProductPurchaseCancelled };

    struct Cause {
        std::string name;
        std::string description;
    };

    Kind kind = Kind::Error;
    std::string name;
    std::string description;
    std::optional<Cause> cause;

    bool IsPaymentException() const { return kind != Kind::Error; }
};

enum class ProductPurchaseStatus {
    INVOICE_CREATED,
    CANCELLED,
    PROCESSING,
    REJECTED,
    CONFIRMED,
    REFUNDED,
    REFUNDING,
    EXECUTING,
    EXPIRED,
    PAID,
    REVERSED,
};

enum class AcknowledgementState { PENDING, ACKNOWLEDGED, UNKNOWN };
enum class PreferredPurchaseType { ONE_STEP, TWO_STEP };

struct PurchaseAvailabilityResult {
    bool isAvailable = false;
    std::optional<RuStoreError> cause;
};

/// A product of the store's catalogue; the price is in hundredths of the currency unit.
struct RuStoreCatalogueProduct {
    std::string productId;
    std::optional<int64_t> price;
    std::optional<std::string> amountLabel;
    std::string currency;
};

struct ProductPurchaseParams {
    std::string productId;
    std::optional<std::string> developerPayload;
    std::string orderId;
    int32_t quantity = 1;
};

struct ProductPurchaseResult {
    std::string productId;
    std::string purchaseId;
    std::string invoiceId;
    std::optional<std::string> orderId;
};

/// A one-time product purchase that the store keeps for the app.
struct ProductPurchase {
    std::string productId;
    std::string purchaseId;
    std::string invoiceId;
    std::optional<std::string> orderId;
    std::optional<std::string> developerPayload;
    ProductPurchaseStatus status = ProductPurchaseStatus::INVOICE_CREATED;
    AcknowledgementState acknowledgementState = AcknowledgementState::PENDING;
};

/// What the game asks of the store's pay SDK. Every answer comes through one of the two callbacks, on the main
/// thread, after the call has returned.
class RuStorePayClient : public virtual Object {
public:
    using OnFailure = std::function<void(const RuStoreError& error)>;

    virtual void GetPurchaseAvailability(OnFailure onFailure,
                                         std::function<void(const PurchaseAvailabilityResult&)> onSuccess) = 0;
    virtual void GetProducts(const std::vector<std::string>& productIds, OnFailure onFailure,
                             std::function<void(const std::vector<RuStoreCatalogueProduct>&)> onSuccess) = 0;
    virtual void Purchase(const ProductPurchaseParams& params, PreferredPurchaseType type, OnFailure onFailure,
                          std::function<void(const ProductPurchaseResult&)> onSuccess) = 0;
    virtual void GetPurchases(OnFailure onFailure,
                              std::function<void(const std::vector<ProductPurchase>&)> onSuccess) = 0;
    virtual void UpdateAcknowledgementState(const std::string& purchaseId, AcknowledgementState state,
                                            OnFailure onFailure, std::function<void()> onSuccess) = 0;
    /// Whether the store's own app is installed on the device.
    virtual bool IsRuStoreInstalled() = 0;

    /// The SDK of the process: the local store unless a test or a platform layer replaced it.
    static Ref<RuStorePayClient>& Instance();
};

}

namespace game::RuStoreCoreClient {

/// Whether the store's own app is installed, as the store's core SDK tells it.
bool IsRuStoreInstalled();

}
