#pragma once

#include "engine/reflect/Json.h"
#include "meta/payments/Purchaser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// What the two web payment providers do alike while they follow their orders: the order ids that a check follows
/// now (a background check leaves them), the batch of background checks at start-up and the cancel offer of a live
/// check.
class WebOrderChecks {
public:
    static constexpr size_t PendingBatchAnalyticsThreshold = 2;

    const std::vector<std::string>& Orders() const { return _orders; }
    bool IsChecking(const std::string& transactionId) const;
    void Add(const std::string& transactionId);
    void Remove(const std::string& transactionId);

    /// Sends "PurchaseCashTryComplete": once with the count for a large batch, else once an order. Returns whether
    /// the orders were reported one by one.
    static bool ReportBatch(const std::vector<Purchaser::PendingPurchase>& batch);
    /// The "Id" and "transactionId" of an order's events.
    static Json OrderParameters(const Purchaser::PendingPurchase& pending);
    /// Offers the player to cancel a live check that takes long; the cancel sets the flag.
    static void OfferCancel(const Purchaser::PendingPurchase& pending, const std::shared_ptr<bool>& cancel);

private:
    std::vector<std::string> _orders;
};

}
