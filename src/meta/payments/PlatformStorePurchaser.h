#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "meta/payments/PlatformStoreService.h"
#include "meta/payments/Purchaser.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The back-end of the platform's own app store. Placed in a scene, it starts the store with every tier product;
/// when the store then names a currency other than "RUB" or "BYN", it takes the place of the provider router as the
/// facade's back-end for the rest of the run. Delivered purchases are validated with the server, granted, saved and
/// only then confirmed in the store, which delivers an unconfirmed one again at the next start.
class PlatformStorePurchaser final : public Component, public Purchaser::IImplementation, public IStoreListener {
public:
    enum class InitResult : int32_t { PlatformStore = 0, Ru = 1, Failed = 2 };

    /// What the back-end asks of the game.
    class IHandler : public Purchaser::IHandlerBase {
    public:
        using OnValidated = std::function<void(const std::string& error)>;

        virtual bool Inited() const = 0;
        virtual std::vector<Purchaser::PendingPurchase> GetPendingPurchases() = 0;
        virtual void ValidatePurchase(const StoreDelivery& product, const Purchaser::PendingPurchase* pending,
                                      bool valid, OnValidated onValidated) = 0;
        virtual void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) = 0;
        virtual void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) = 0;
        virtual void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) = 0;
        virtual bool IsPurchaseCompleted(const std::string& transactionId) const = 0;
        virtual std::string PlayerId() = 0;
        virtual std::string RFMSegment() = 0;
        virtual int32_t PurchasesCount() = 0;
        virtual void OnInitialized(InitResult result) = 0;
        virtual void GrantPlayGamesReward(const std::string& storeId, const std::string& transactionId,
                                          std::function<void(bool granted)> onGranted) = 0;
    };

    using Completion = std::function<void(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code)>;

    /// Set in the scene data; a missing one is the game's own handler.
    Ref<IHandler> GamePurchaseHandler;

    /// The one live component.
    static Handle<PlatformStorePurchaser> Instance();
    /// Whether a purchase of this back-end runs.
    static bool IsPurchaseRunning();
    static bool IsAndroid();

    std::string Name() const override;
    bool IsInitializing() const override { return _isInitializing; }
    std::string GetPrice(int32_t tier) override;
    std::string GetPriceSum(int32_t tier) override;
    double GetPriceValue(int32_t tier) override;
    std::string GetIsoCurrencyCode() override;
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override;
    void CheckPendingPurchases(Callback onCompleted) override;
    std::string TermsUrl() override { return "GameSettingsPopup_TermsUrl"; }
    std::string PrivacyUrl() override { return "GameSettingsPopup_PrivacyUrl"; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate& predicate) override;

    /// Asks for the tier's product as a purchase that completes through the books, with no caller waiting.
    void UncompletedBuy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier);
    /// A sum written like the store's price of the tier-1 product; none when that price has no symbol.
    static std::optional<std::string> FormatLikeStore(double sum, const std::string& tierOneText);
    static PurchaseErrorCode MapReason(PurchaseFailureReason reason);

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) override;
    void ProcessPurchase(const StoreDelivery& delivery) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                          const std::optional<std::string>& message) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    Routine Initialize();
    const StoreCatalogueItem* ProductOfTier(int32_t tier) const;
    Routine Deliver(StoreDelivery delivery);
    void ProcessDelivery(const StoreDelivery& delivery);
    void ProcessReward(const StoreDelivery& delivery);
    static bool CheckReceipt(const std::string& receipt);
    /// On Android the store wraps the signed purchase data in its receipt: that data becomes the receipt and its
    /// signature is kept beside it.
    static void UnwrapAndroidReceipt(Purchaser::Purchase& purchase);
    void OnDeliveryValidated(const StoreDelivery& delivery, const Ref<Purchaser::Purchase>& purchase,
                             const Purchaser::PendingPurchase& pending, bool exists, const std::string& error);
    static void SendPurchaseAnalytics(const Ref<IHandler>& handler, const Purchaser::Purchase& purchase);
    void RunCompletion(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code);
    /// Whether the running purchase pays for this store product.
    static bool IsPurchaseRunningFor(const std::string& storeId);
    static Json DeliveryParameters(const StoreDelivery& delivery, const Purchaser::PendingPurchase* pending);

    bool _isInitializing = true;
};

}
