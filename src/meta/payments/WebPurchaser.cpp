/*
 * Prices tiers, opens a purchase and closes its order on behalf of the web providers.
 * BeginPurchase comes first and stops an offline purchase; the provider then follows the order in
 * its own way and comes back here with the result. A cancelled order ends in EndCancelledOrder,
 * any other result in EndOrder, with ReportPaidOrder before it when the order was paid.
 * UnfollowedOrders leaves out the ids held in _checking, so that an order already under a check is
 * not taken up by a second one.
 */
#include "meta/payments/WebPurchaser.h"

#include "meta/analytics/Analytics.h"
#include "meta/payments/AnalyticsPurchase.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/RublePriceTier.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

WebPurchaser::WebPurchaser(Ref<IHandler> handler) : _orders(std::move(handler)) {}

std::string WebPurchaser::GetPriceWithoutCurrency(int32_t tier) {
    return RublePriceTier::WithoutCurrency(tier, TierMultiplier());
}

std::string WebPurchaser::GetPrice(int32_t tier) {
    return RublePriceTier::WithCurrency(tier, TierMultiplier());
}

double WebPurchaser::GetPriceValue(int32_t tier) {
    return RublePriceTier::Value(tier, TierMultiplier());
}

Ref<IPurchaseProduct> WebPurchaser::GetProduct(const Purchaser::ProductPredicate& predicate) {
    return _orders->Get(predicate);
}

std::string WebPurchaser::GetProductDescription(const IPurchaseProduct& product) {
    const std::string description = product.ProductDescription();
    // Either text is used only when the localisation has a key for it, so a raw key or id never
    // reaches the page; the last resort is a general text.
    if (!description.empty() && Localization::HasKey(description)) {
        return Localized(description);
    }
    if (Localization::HasKey(product.Id())) {
        return Localized(product.Id());
    }
    return Localized("default_product_description");
}

bool WebPurchaser::HasInternet() {
    return InternetReachability::HasInternet();
}

void WebPurchaser::ShowNoInternet() {
    const Handle<SceneObject> view = NoInternetView();
    if (view) {
        Instantiate(view);
    }
}

// On false the callback has already run with no purchase, so the caller must simply return and not
// complete it again.
bool WebPurchaser::BeginPurchase(const Ref<IPurchaseProduct>& product, int32_t tier,
                                 const Purchaser::CompletePurchase& completePurchase) {
    if (!HasInternet()) {
        ShowNoInternet();
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return false;
    }
    const std::string id = product ? product->Id() : std::string();
    Analytics::SendEvent(
        "PurchaseCashStart",
        Json::MakeObject({{"Id", id}, {"Tier", tier}, {"Price", AnalyticsPurchase::ReportedPrice(tier)}}));
    return true;
}

std::vector<Purchaser::PendingPurchase>
WebPurchaser::UnfollowedOrders(const std::function<bool(const Purchaser::PendingPurchase&)>& isOwn) const {
    // The entries are copied out, so a caller may cancel orders or add ids to _checking while it
    // walks the result.
    std::vector<Purchaser::PendingPurchase> orders;
    for (const Purchaser::PendingPurchase& entry : _orders->GetPendingPurchases()) {
        if (isOwn(entry) && !_checking.IsChecking(entry.TransactionId)) {
            orders.push_back(entry);
        }
    }
    return orders;
}

void WebPurchaser::EndCancelledOrder(const Purchaser::PendingPurchase& pending,
                                     const Purchaser::CompletePurchase& completePurchase) {
    _orders->CancelPurchase(pending.TransactionId);
    Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::UserCancelled);
    if (completePurchase) {
        completePurchase(nullptr);
    }
}

void WebPurchaser::ReportPaidOrder(const Purchaser::Purchase& purchase, const Purchaser::PendingPurchase& pending) {
    // Looked up by the pending order's id, because the purchase may carry a different id taken
    // from the server's reply.
    const Ref<IPurchaseProduct> product =
        _orders->Get([&](const IPurchaseProduct& candidate) { return candidate.Id() == pending.Id; });
    AnalyticsPurchase::SendPurchase(purchase, product.Get(), _orders->RFMSegment(), _orders->PurchasesCount());
}

// The first reason that holds wins: a check both cancelled and out of requests is reported as
// UserCancelled, not NetworkError.
PurchaseErrorCode WebPurchaser::FailureCode(bool cancelled, bool notFound, bool outOfRequests) {
    if (cancelled) {
        return PurchaseErrorCode::UserCancelled;
    }
    if (notFound) {
        return PurchaseErrorCode::NotFound;
    }
    return outOfRequests ? PurchaseErrorCode::NetworkError : PurchaseErrorCode::Unknown;
}

void WebPurchaser::EndOrder(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code,
                            const Purchaser::CompletePurchase& completePurchase) {
    Purchaser::NotifyPurchaseCompleted(purchase, code);
    // Without a callback the purchase counts as not handled, and the books are told so; they are
    // also called when the purchase is null.
    const bool handled = completePurchase ? completePurchase(purchase) : false;
    _orders->HandleCompletedPurchase(purchase, handled);
}

}
