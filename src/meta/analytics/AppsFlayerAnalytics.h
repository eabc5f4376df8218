#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

#include <vector>

namespace game {

/// Attribution: the listed events, purchases from stores that the attribution service does not watch itself, and ad
/// revenue. The facade addresses it as "AppsFlayer".
class AppsFlayerAnalytics final : public Component, public IAnalyticService {
public:
    std::vector<std::string> Events;  ///< The names that are passed on.
    std::string DevKey;               ///< Empty until the project has one.
    std::string AppId;
    bool isStarted = false;
    bool Inited = false;

    std::string Id() const override { return "AppsFlayer"; }

    void Init() override;
    void UpdateConsent() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& name) override {}
    void SendEvent(const std::string& name, const engine::Json& parameters) override;
    void Purchase(const AnalyticsPurchaseInfo& purchase) override;
    void AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) override;

    // What the attribution service calls back with.
    void OnConversionDataSuccess(const engine::Json& conversionData);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const engine::Json& attributionData);
    void OnAppOpenAttributionFailure(const std::string& error);
    void DidReceivePurchaseRevenueValidationInfo(const std::string& validationInfo);
    void DidReceivePurchaseRevenueError(const std::string& error);
    /// The extra revenue parameters that the purchase connector asks for.
    static engine::Json PurchaseRevenueAdditionalParameters(bool storeKit2, int productCount, int transactionCount);

    /// The revenue text for a store that the service does not watch; nothing for the others.
    static std::optional<std::pair<std::string, std::string>> CurrencyAndRevenue(const AnalyticsPurchaseInfo& purchase);

private:
    void ApplyConsent();
    void StartPurchaseConnector(bool sandbox);
    static void WriteCallbackLog(const std::string& callback, const std::string& text);
};

}
