#pragma once

#include "engine/reflect/Json.h"
#include "meta/payments/Purchaser.h"

#include <optional>

namespace game {

/// A real-money purchase as analytics report it: the purchase's fields, with the product's analytics ids.
struct AnalyticsPurchaseInfo {
    std::string Id;
    std::string IdDetails;  ///< Empty until SetIdsFromProduct fills it.
    int32_t Tier = 0;
    std::string StoreId;
    std::string TransactionId;
    std::string Payload;
    std::string Reciept;
    std::string RecieptSignature;
    double Price = 0;
    std::string Currency;
    std::string Store;
    double PayoutValue = 0;
    std::string PayoutCurrency;

    static AnalyticsPurchaseInfo From(const Purchaser::Purchase& purchase);
};

namespace AnalyticsPurchaseInfoExtensions {

/// With a product, takes its analytics ids for this payload; without one, clears IdDetails and keeps Id.
void SetIdsFromProduct(AnalyticsPurchaseInfo& record, const IPurchaseProduct* product, const std::string& payload);

}

/// The "PurchaseCash" event that follows each step of a real-money purchase.
namespace AnalyticsPurchase {

/// The event's parameters in their order; "IdDetails" only when there are details.
Json PurchaseCashParameters(const std::string& id, const std::string& idDetails, int32_t tier,
                            const std::string& payload, const std::string& rfmSegment,
                            std::optional<int32_t> purchasesCount, const std::string& store);
void PurchaseCashSendEvent(const std::string& id, const std::string& idDetails, int32_t tier,
                           const std::string& payload, const std::string& rfmSegment,
                           std::optional<int32_t> purchasesCount, const std::string& store);
/// The purchase analytics of a completed purchase: its record, with the product's analytics ids when the product is
/// known, then "PurchaseCash" under the purchase's store.
void SendPurchase(const Purchaser::Purchase& purchase, const IPurchaseProduct* product, const std::string& rfmSegment,
                  std::optional<int32_t> purchasesCount);
/// The price the event reports for a tier: minus the tier over 100 for the cent tiers, else the tier.
float ReportedPrice(int32_t tier);

}

}
