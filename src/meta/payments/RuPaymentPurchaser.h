#pragma once

#include "meta/payments/Purchaser.h"
#include "meta/payments/RuPaymentProvider.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

class PurchaseHandler;
class RuPaymentConfig;
class RuStorePurchaser;

/// The back-end that start-up installs: it hands every call of the purchase facade to the payment provider that
/// serves the player now. The provider is the one saved in the player's books (assigned once, moved by migrations),
/// or, while that one cannot serve, the first usable provider of the configured fallbacks.
class RuPaymentPurchaser final : public Purchaser::IImplementation {
public:
    /// The bucket label of the first assignment of new players.
    static constexpr std::string_view NewPlayerLabel = "npa";

    explicit RuPaymentPurchaser(Ref<PurchaseHandler> handler);

    /// The last fallback reported in this run, which is not reported again.
    RuPaymentProvider LastFallbackFrom = RuPaymentProvider::None;
    RuPaymentProvider LastFallbackTo = RuPaymentProvider::None;

    std::string Name() const override;
    bool IsInitializing() const override;
    std::string GetPrice(int32_t tier) override;
    std::string GetPriceSum(int32_t tier) override;
    double GetPriceValue(int32_t tier) override;
    std::string GetIsoCurrencyCode() override;
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override;
    void CheckPendingPurchases(Callback onCompleted) override;
    std::string TermsUrl() override;
    std::string PrivacyUrl() override;
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate& predicate) override;

    /// The provider that serves now, with its fallback report.
    RuPaymentProvider ResolveActive();
    RuPaymentProvider ResolveAssigned(const RuPaymentConfig* config);
    RuPaymentProvider AssignProvider(const RuPaymentConfig* config);
    RuPaymentProvider ApplyMigrations(const RuPaymentConfig* config, RuPaymentProvider provider);
    bool IsUsable(RuPaymentProvider provider);
    /// The instance of a provider, made on first need; none for a provider that this build cannot make.
    Ref<Purchaser::IImplementation> GetProvider(RuPaymentProvider provider);
    /// The 32-bit FNV-1a of the player id, ":" and the label, over UTF-16 code units.
    uint32_t GetBucket(std::string_view label) const;
    static uint32_t Fnv1a(std::string_view utf8);
    std::string DescribeUnavailable(RuPaymentProvider provider);

private:
    Ref<Purchaser::IImplementation> CreateProvider(RuPaymentProvider provider);
    void NotifyFallback(RuPaymentProvider assigned, RuPaymentProvider active);
    void BuyWithActive(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                       Purchaser::CompletePurchase completePurchase);
    Ref<Purchaser::IImplementation> Active();
    /// The store provider, made on first need, which starts its SDK.
    Ref<RuStorePurchaser> RuStore();
    /// Some pending purchase of the books is one of the store's.
    bool HasRuStorePending();
    void CheckNext(std::vector<RuPaymentProvider> providers, size_t index, Callback onCompleted);

    Ref<PurchaseHandler> _handler;
    std::map<RuPaymentProvider, Ref<Purchaser::IImplementation>> _providers;
};

}
