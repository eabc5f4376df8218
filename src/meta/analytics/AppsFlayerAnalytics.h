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

    /// The revenue text for a store that the service does not watch; nothing for the others.
    static std::optional<std::pair<std::string, std::string>> CurrencyAndRevenue(const AnalyticsPurchaseInfo& purchase);

private:
    void ApplyConsent();
};

}
