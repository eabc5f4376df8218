#pragma once

#include "engine/scene/Routine.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/RuStorePayClient.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Json;

}

namespace game {

/// The provider that sells through the store app: it starts the store's SDK (availability, then the catalogue,
/// with retries and a watchdog), prices tiers from the catalogue, buys a product with the server announcing and
/// validating it, acknowledges what was granted, and recovers the store's purchases that an interruption left
/// unacknowledged.
class RuStorePurchaser final : public Purchaser::IImplementation {
public:
    /// What the provider asks of the game.
    class IHandler : public Purchaser::IHandlerBase {
    public:
        using OnValidated = std::function<void(const std::string& error)>;

        virtual bool Inited() const = 0;
        virtual std::string PlayerId() = 0;
        virtual std::string RFMSegment() = 0;
        virtual int32_t PurchasesCount() = 0;
        virtual std::vector<Purchaser::PendingPurchase> GetPendingPurchases() = 0;
        virtual void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) = 0;
        virtual void ValidateRuStorePurchase(const Ref<Purchaser::Purchase>& purchase,
                                             const Purchaser::PendingPurchase* pending, OnValidated onValidated) = 0;
        virtual void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) = 0;
        virtual void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) = 0;
        virtual void RemovePendingPurchase(const std::string& transactionId) = 0;
        virtual bool IsPurchaseCompleted(const std::string& transactionId) const = 0;
        virtual void SaveProfile() = 0;
        virtual int32_t Timestamp() = 0;
    };

    struct RuStoreProduct {
        std::string ProductId;
        double Price = 0;
        std::optional<std::string> PriceString;
    };

    /// A purchase the store reported, with the receipt the server receives.
    struct RuStorePurchase {
        std::string ProductId;
        std::string PurchaseId;
        std::string InvoiceId;
        std::optional<std::string> OrderId;
        std::string ReceiptJson;
        ProductPurchaseStatus Status = ProductPurchaseStatus::INVOICE_CREATED;
        AcknowledgementState Acknowledgement = AcknowledgementState::UNKNOWN;

        static RuStorePurchase From(std::string productId, std::string purchaseId, std::string invoiceId,
                                    std::optional<std::string> orderId);
        bool IsUnprocessed() const;
        bool IsFinished() const;
    };

    using Completion = std::function<void(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code)>;

    static constexpr const char* StoreName = "RuStore";
    static constexpr const char* LogPrefix = "[RuStorePay]";
    static constexpr float InitTimeout = 15;
    static constexpr int32_t MaxInitAttempts = 3;
    static constexpr int32_t MaxOnDemandRetries = 3;
    static constexpr float InitRetryDelay = 5;
    static constexpr float PurchaseTimeout = 180;
    static constexpr float WatchStepLimit = 0.5f;
    static constexpr int32_t StalePendingAge = 86400;
    /// The pauses of the owned-purchase recheck, in seconds of real time.
    static constexpr std::array<float, 2> OwnedRecheckDelays{10, 50};

    explicit RuStorePurchaser(Ref<IHandler> handler);

    /// The app runs where the store's SDK is: an Android device, never a desktop run unless a run says so.
    static bool IsSupported();
    /// Makes IsSupported answer this; none goes back to the device's own answer.
    static void SetSupported(std::optional<bool> supported);

    std::string Name() const override { return StoreName; }
    bool IsInitializing() const override { return _isInitializing; }
    std::string GetPrice(int32_t tier) override;
    std::string GetPriceSum(int32_t tier) override;
    double GetPriceValue(int32_t tier) override;
    std::string GetIsoCurrencyCode() override { return CurrencyCode; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override;
    void CheckPendingPurchases(Callback onCompleted) override;
    std::string TermsUrl() override { return "GameSettingsPopup_TermsUrl"; }
    std::string PrivacyUrl() override { return "GameSettingsPopup_PrivacyUrl"; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate& predicate) override;

    bool IsAvailable() const { return _isAvailable; }
    bool PurchaseAvailable() const { return _purchaseAvailable; }
    const std::string& LastError() const { return _lastError; }
    const std::map<std::string, RuStoreProduct>& Products() const { return _products; }
    bool IsPurchaseInProgress() const { return static_cast<bool>(CompletePurchaseAction); }
    std::string StateDescription() const;
    /// Calls onCompleted once the SDK no longer initialises, or after 15 seconds of real time.
    Routine WaitInitialized(Callback onCompleted);
    void RetryInitOnDemand();

    static std::string DescribeError(const RuStoreError* error);
    static void AddErrorInfo(engine::Json& parameters, const RuStoreError* error);
    static PurchaseErrorCode MapError(const RuStoreError* error);
    static std::string Shorten(const std::string& text);
    static bool IsPendingFor(const Purchaser::PendingPurchase& pending, const RuStorePurchase& purchase);
    Ref<Purchaser::Purchase> BuildPurchase(const RuStorePurchase& purchase,
                                           const Purchaser::PendingPurchase* pending) const;
    std::optional<Purchaser::PendingPurchase> FindPending(const RuStorePurchase& purchase);
    void CleanupPendingPurchases(const std::vector<RuStorePurchase>& owned);

    /// The store's state, in the order the set-up and the purchase flow use it.
    Ref<IHandler> GamePurchaseHandler;
    std::string CurrencyCode = "RUB";
    int32_t InitAttempts = 0;
    int32_t OnDemandRetries = 0;
    bool RetryScheduled = false;
    bool AttemptInFlight = false;
    int32_t InitToken = 0;
    bool RuStoreAppInstalled = false;
    Completion CompletePurchaseAction;
    std::optional<Purchaser::PendingPurchase> InFlightPending;
    bool AwaitingPaymentResult = false;
    bool OwnedCheckInFlight = false;

private:
    bool _isInitializing = true;
    bool _isAvailable = false;
    std::string _lastError;
    std::map<std::string, RuStoreProduct> _products;
    bool _purchaseAvailable = false;
    /// Tells the completion of one purchase from that of the next, for the watchdog.
    std::shared_ptr<int> _purchaseToken;

    void InitRuStore();
    void RequestProductDetails();
    void OnProducts(const std::vector<RuStoreCatalogueProduct>& products);
    void FailInit(const std::string& stage, const RuStoreError* error, const std::string& fallbackName);
    void ScheduleInitRetry();
    Routine WatchInit(int32_t token);
    /// Counts foreground time only, at most WatchStepLimit a frame, while keepWaiting holds.
    static Routine WaitForeground(float seconds, std::function<bool()> keepWaiting);
    const RuStoreProduct* ProductOfTier(int32_t tier) const;

    void StartPayment(const std::string& productId, const std::string& payload, const std::string& orderId);
    void OnPaymentResult(const std::string& productId, const std::optional<RuStorePurchase>& purchase,
                         PurchaseErrorCode code, const RuStoreError* error);
    void OnPaymentValidated(const RuStorePurchase& purchase, const Ref<Purchaser::Purchase>& record,
                            const std::string& error);
    void RunCompletion(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code);
    Routine WatchPurchase(std::string productId, std::shared_ptr<int> purchaseToken);
    void AcknowledgePurchase(const std::string& purchaseId, std::function<void(bool)> followUp);
    Routine RecheckOwnedPurchases();
    void LaunchRecheck();
    void CheckPendingPurchases(Callback onCompleted, bool alreadyWaited);
    void OnOwnedPurchases(const std::optional<std::vector<RuStorePurchase>>& owned, Callback onCompleted);
    void RecoverPurchase(const RuStorePurchase& item, Callback followUp);
    void OnRecoveryValidated(const RuStorePurchase& item, const Purchaser::PendingPurchase& pending,
                             const Ref<Purchaser::Purchase>& record, const std::string& error, Callback followUp);
    /// A validated purchase that the books did not grant: it waits when its product is known, else its record goes.
    void ForgetUnknownProduct(const Purchaser::Purchase& record, const Purchaser::PendingPurchase& pending);
    static void ReportRecovery(const Purchaser::Purchase& purchase, const std::string& result);
    static std::vector<RuStorePurchase> ReadOwned(const std::vector<ProductPurchase>& purchases);
};

}
