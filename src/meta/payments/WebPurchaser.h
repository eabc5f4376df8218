#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/WebOrderChecks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// What the two web payment providers do alike: they price tiers in roubles by a multiplier of their configuration,
/// start a purchase only online, follow each order in a check of its own (live while the player waits, in the
/// background for what an earlier run left open) and end every check the same way: a cancelled order forgotten, a
/// paid one reported and handed on, any other end told with its reason. Each provider keeps its own steps, texts and
/// what its service speaks.
class WebPurchaser : public Purchaser::IImplementation {
public:
    /// What both providers ask of the game.
    class IHandler : public Purchaser::IHandlerBase {
    public:
        virtual std::vector<Purchaser::PendingPurchase> GetPendingPurchases() = 0;
        virtual void StartPurchase(const Purchaser::PendingPurchase& pending) = 0;
        virtual void CancelPurchase(const std::string& transactionId) = 0;
        virtual void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) = 0;
        virtual std::string PlayerId() = 0;
        virtual std::string RFMSegment() = 0;
        virtual int32_t PurchasesCount() = 0;
    };

    std::string GetPrice(int32_t tier) override;
    std::string GetPriceWithoutCurrency(int32_t tier);
    double GetPriceValue(int32_t tier) override;
    std::string GetIsoCurrencyCode() override { return "RUB"; }
    std::string TermsUrl() override { return "GameSettingsPopup_TermsUrl_RU"; }
    std::string PrivacyUrl() override { return "GameSettingsPopup_PrivacyUrl_RU"; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate& predicate) override;

    /// What the order's page says is sold: the product's description, else its id, when either has a text.
    static std::string GetProductDescription(const IPurchaseProduct& product);
    virtual bool HasInternet();
    /// Order ids that a check follows now; a background check skips them.
    const std::vector<std::string>& CheckingPendingPurchases() const { return _checking.Orders(); }

protected:
    explicit WebPurchaser(Ref<IHandler> handler);

    /// Roubles per positive tier, from the provider's configuration.
    virtual int32_t TierMultiplier() const = 0;
    /// The view that tells the player there is no connection; none when the configuration names none.
    virtual Handle<SceneObject> NoInternetView() const = 0;

    void ShowNoInternet();
    /// Offline: shows so and completes with none, false. Online: sends "PurchaseCashStart", true.
    bool BeginPurchase(const Ref<IPurchaseProduct>& product, int32_t tier,
                       const Purchaser::CompletePurchase& completePurchase);
    /// The open orders of this provider that no check follows now.
    std::vector<Purchaser::PendingPurchase>
    UnfollowedOrders(const std::function<bool(const Purchaser::PendingPurchase&)>& isOwn) const;
    /// The order was cancelled or refunded: forgotten, and the caller hears of no purchase.
    void EndCancelledOrder(const Purchaser::PendingPurchase& pending,
                           const Purchaser::CompletePurchase& completePurchase);
    /// The order was paid: its purchase goes to analytics with the product the order was made for.
    void ReportPaidOrder(const Purchaser::Purchase& purchase, const Purchaser::PendingPurchase& pending);
    /// Why a check ended without a purchase.
    static PurchaseErrorCode FailureCode(bool cancelled, bool notFound, bool outOfRequests);
    /// Tells the end of a check, hands the purchase (or none) to its caller and then to the books.
    void EndOrder(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code,
                  const Purchaser::CompletePurchase& completePurchase);

    WebOrderChecks _checking;

private:
    Ref<IHandler> _orders;
};

}
