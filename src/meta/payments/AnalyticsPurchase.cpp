/*
 * Reports a real-money purchase to analytics twice: as a full purchase record and as the
 * "PurchaseCash" event. SendPurchase copies the purchase into a record, replaces its ids with the
 * product's when there is one, sends the record, then sends the event with the same ids. The event
 * can also be built or sent on its own from plain values.
 */
#include "meta/payments/AnalyticsPurchase.h"

#include "meta/analytics/Analytics.h"
#include "meta/payments/IPurchaseProduct.h"

namespace game {

// IdDetails stays empty and Id is the purchase's own; SetIdsFromProduct has to run afterwards to
// bring in the product's.
AnalyticsPurchaseInfo AnalyticsPurchaseInfo::From(const Purchaser::Purchase& purchase) {
    AnalyticsPurchaseInfo record;
    record.Id = purchase.Id;
    record.Tier = purchase.Tier;
    record.StoreId = purchase.StoreId;
    record.TransactionId = purchase.TransactionId;
    record.Payload = purchase.Payload;
    record.Reciept = purchase.Reciept;
    record.RecieptSignature = purchase.RecieptSignature;
    record.Price = purchase.Price;
    record.Currency = purchase.Currency;
    record.Store = purchase.Store;
    record.PayoutValue = purchase.PayoutValue;
    record.PayoutCurrency = purchase.PayoutCurrency;
    return record;
}

void AnalyticsPurchaseInfoExtensions::SetIdsFromProduct(AnalyticsPurchaseInfo& record, const IPurchaseProduct* product,
                                                        const std::string& payload) {
    if (!product) {
        record.IdDetails.clear();
        return;
    }
    record.Id = product->GetAnalyticsId(payload);
    record.IdDetails = product->GetAnalyticsIdDetails(payload);
}

// A negative tier holds the price in cents: -499 gives 4.99. Zero and positive tiers are reported
// as they are, so 5 gives 5.
float AnalyticsPurchase::ReportedPrice(int32_t tier) {
    if (tier < 0) {
        return static_cast<float>(-tier) / 100.0f;
    }
    return static_cast<float>(tier);
}

Json AnalyticsPurchase::PurchaseCashParameters(const std::string& id, const std::string& idDetails, int32_t tier,
                                               const std::string& payload, const std::string& rfmSegment,
                                               std::optional<int32_t> purchasesCount, const std::string& store) {
    Json parameters = Json::MakeObject();
    parameters.Set("Id", id);
    parameters.Set("Tier", tier);
    // Derived from the tier, not from the purchase's Price, which goes out in the record alone.
    // The value passes through float, so tier -499 is stored as about 4.98999977.
    parameters.Set("Price", static_cast<double>(ReportedPrice(tier)));
    parameters.Set("Payload", payload);
    parameters.Set("RFM_segment", rfmSegment);
    // An unknown count leaves the key out, which keeps it apart from a known count of 0, sent as
    // 0.
    if (purchasesCount) {
        parameters.Set("AmountOfPurchase", *purchasesCount);
    }
    parameters.Set("Store", store);
    if (!idDetails.empty()) {
        parameters.Set("IdDetails", idDetails);
    }
    return parameters;
}

void AnalyticsPurchase::PurchaseCashSendEvent(const std::string& id, const std::string& idDetails, int32_t tier,
                                              const std::string& payload, const std::string& rfmSegment,
                                              std::optional<int32_t> purchasesCount, const std::string& store) {
    const Json parameters = PurchaseCashParameters(id, idDetails, tier, payload, rfmSegment, purchasesCount, store);
    Analytics::SendEvent("PurchaseCash", parameters);
}

void AnalyticsPurchase::SendPurchase(const Purchaser::Purchase& purchase, const IPurchaseProduct* product,
                                     const std::string& rfmSegment, std::optional<int32_t> purchasesCount) {
    AnalyticsPurchaseInfo record = AnalyticsPurchaseInfo::From(purchase);
    // Must come before both sends, which read Id and IdDetails from the record; later, they would
    // carry the purchase's raw Id and no details.
    AnalyticsPurchaseInfoExtensions::SetIdsFromProduct(record, product, purchase.Payload);
    Analytics::Purchase(record);
    PurchaseCashSendEvent(record.Id, record.IdDetails, purchase.Tier, purchase.Payload, rfmSegment, purchasesCount,
                          purchase.Store);
}

}
