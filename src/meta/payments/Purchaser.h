#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class IPurchaseProduct;

/// How a real-money purchase attempt ended. The status screens show nothing for None, UserCancelled, WrongEmail
/// and NotFound.
enum class PurchaseErrorCode : int32_t {
    None = -1,
    Unknown = 0,
    UserCancelled = 1,
    PaymentDeclined = 2,
    ProductUnavailable = 3,
    NetworkError = 4,
    ServerValidationFailed = 5,
    InvalidReceipt = 6,
    AlreadyPurchasing = 7,
    StoreNotInitialized = 8,
    DuplicateTransaction = 9,
    WrongEmail = 10,
    NotFound = 11,
};

/// The one door through which the game buys for real money, shows a real-money price or asks about its store.
/// Every call goes to the one installed back-end, unless the web-shop balance can pay the tier: then the purchase
/// and its price text go to the web-shop hooks. Process-wide state; it starts empty and resets with the game.
namespace Purchaser {

/// A completed purchase.
struct Purchase final : public Object {
    std::string Id;             ///< In-game product id.
    int32_t Tier = 0;           ///< Price tier.
    std::string StoreId;        ///< The store's id of what was bought; the tier in decimal for the web shop.
    std::string TransactionId;  ///< What the books recognise a purchase by.
    std::string Payload;        ///< The caller's, passed through unchanged.
    std::string Store;          ///< A back-end's Name, or "XCoin", "AdminGrant", "XsollaWeb".
    double Price = 0;           ///< Localised price the store reported.
    std::string Currency;       ///< ISO 4217.
    std::string Reciept;
    std::string RecieptSignature;
    double PayoutValue = 0;
    std::string PayoutCurrency;
};

/// A purchase that has started and not ended; saved with the profile, so the field names are saved keys.
struct PendingPurchase {
    std::string Id;
    std::string TransactionId;  ///< An order id, or for the platform store its product id.
    std::string Payload;
    int32_t Timestamp = 0;  ///< Seconds on the player's clock with the UTC offset, set by the books.
    std::string Store;
    /// The price tier, which a spend of the web-shop balance needs to be sent again; 0 for the other stores and for
    /// records saved before it was kept.
    int32_t Tier = 0;
};

/// Receives the purchase, or none when it failed; answers whether the caller granted it.
using CompletePurchase = std::function<bool(const Ref<Purchase>&)>;
using ProductPredicate = std::function<bool(const IPurchaseProduct&)>;

/// A back-end: the provider router or the platform store.
class IImplementation : public virtual Object {
public:
    /// The store name, also sent to analytics and the game server.
    virtual std::string Name() const = 0;
    virtual bool IsInitializing() const;
    /// The localised price of a tier.
    virtual std::string GetPrice(int32_t tier) = 0;
    /// The price text where a sum of tiers is shown.
    virtual std::string GetPriceSum(int32_t tier);
    virtual double GetPriceValue(int32_t tier) = 0;
    virtual std::string GetIsoCurrencyCode() = 0;
    /// Calls NotifyPurchaseStarted once the purchase really begins; at the end NotifyPurchaseCompleted, then
    /// completePurchase exactly once with the same purchase or none, and hands that answer to its handler.
    virtual void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                     CompletePurchase completePurchase) = 0;
    /// Finishes what an earlier run left open, then calls onCompleted.
    virtual void CheckPendingPurchases(Callback onCompleted) = 0;
    virtual std::string TermsUrl() = 0;
    virtual std::string PrivacyUrl() = 0;
    /// The first product of the current profile that satisfies the predicate.
    virtual Ref<IPurchaseProduct> GetProduct(const ProductPredicate& predicate) = 0;
};

/// The base of every back-end's handler, through which it reaches the profile.
class IHandlerBase : public virtual Object {
public:
    virtual Ref<IPurchaseProduct> Get(const ProductPredicate& predicate) = 0;
};

using Factory = std::function<Ref<IImplementation>()>;
using TierCheck = std::function<bool(int32_t tier)>;
using TierText = std::function<std::string(int32_t tier)>;
using BuyWithBalance = std::function<void(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                          CompletePurchase completePurchase)>;
using PendingCheck = std::function<void()>;

Ref<IImplementation> Implementation();
/// Installs the back-end; replaces an installed one only when forced.
void SetImplementation(Ref<IImplementation> implementation, bool force);
/// The recipe of the default back-end, which start-up stores.
Factory& RuPaymentFactory();

Event<>& OnPurchaseStarted();
Event<const Ref<Purchase>&, PurchaseErrorCode>& OnPurchaseCompleted();
/// The argument cancels the purchase that waits long.
Event<const Callback&>& OnPurchaseTimeout();

/// The web-shop hooks; the purchase books set them at each profile start and never clear them.
TierCheck& CanAffordWithXCoin();
TierText& FormatXCoinPrice();
BuyWithBalance& BuyWithXCoin();
/// Follows the spends of the balance that an earlier attempt or run left without an answer.
PendingCheck& CheckPendingXCoinSpends();

/// Pays from the web-shop balance when it can, else through the back-end. completePurchase is called once.
void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier, CompletePurchase completePurchase);
bool CanBuyWithXCoin(int32_t tier);
/// Empty without a back-end, unless the web-shop balance can pay the tier.
std::string GetPrice(int32_t tier);
std::string GetPriceSum(int32_t tier);
/// Always the back-end's figure; 0 without one.
double GetPriceValue(int32_t tier);
/// Carried by every request to the game server in the header "currency"; empty without a back-end.
std::string GetIsoCurrencyCode();
std::string GetStoreName();
Ref<IPurchaseProduct> GetProduct(const ProductPredicate& predicate);
/// Follows the balance's open spends, then the back-end's open orders. Without a back-end onCompleted is not called.
void CheckPendingPurchases(Callback onCompleted);
std::string TermsUrl();
std::string PrivacyUrl();
/// True while no back-end is installed.
bool IsInitializing();

void NotifyPurchaseStarted();
void NotifyPurchaseCompleted(const Ref<Purchase>& purchase, PurchaseErrorCode errorCode);
void NotifyPurchaseTimeout(const Callback& onCancel);

}  // namespace Purchaser

}
