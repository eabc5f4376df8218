/*
 * Keeps a list of order ids under check and sends the analytics events around such checks. The
 * reporting functions are static and don't touch the list, so callers add and remove ids
 * themselves.
 */
#include "meta/payments/WebOrderChecks.h"

#include "meta/analytics/Analytics.h"

#include <algorithm>

namespace game {

bool WebOrderChecks::IsChecking(const std::string& transactionId) const {
    return std::ranges::find(_orders, transactionId) != _orders.end();
}

void WebOrderChecks::Add(const std::string& transactionId) {
    _orders.push_back(transactionId);
}

void WebOrderChecks::Remove(const std::string& transactionId) {
    // Erases every equal entry, so an id added twice goes in one call; an absent id changes
    // nothing.
    std::erase(_orders, transactionId);
}

bool WebOrderChecks::ReportBatch(const std::vector<Purchaser::PendingPurchase>& batch) {
    const size_t count = batch.size();
    // Two orders send two events and return true; three send one event with Count 3 and return
    // false. An empty batch sends nothing and returns true.
    if (count > PendingBatchAnalyticsThreshold) {
        Analytics::SendEvent("PurchaseCashTryComplete", Json::MakeObject({{"Count", static_cast<int64_t>(count)}}));
        return false;
    }
    for (const Purchaser::PendingPurchase& entry : batch) {
        Analytics::SendEvent("PurchaseCashTryComplete", OrderParameters(entry));
    }
    return true;
}

Json WebOrderChecks::OrderParameters(const Purchaser::PendingPurchase& pending) {
    return Json::MakeObject({{"Id", pending.Id}, {"transactionId", pending.TransactionId}});
}

void WebOrderChecks::OfferCancel(const Purchaser::PendingPurchase& pending, const std::shared_ptr<bool>& cancel) {
    Analytics::SendEvent("PurchaseCashShowCancelButton", OrderParameters(pending));
    // The callback copies the order and shares ownership of the flag, so both stay valid after
    // this call returns.
    Purchaser::NotifyPurchaseTimeout([cancel, pending] {
        Analytics::SendEvent("PurchaseCashCancelClick", OrderParameters(pending));
        *cancel = true;
    });
}

}
