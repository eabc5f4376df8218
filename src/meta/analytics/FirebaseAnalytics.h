#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

#include <exception>

namespace game {

/// Events with typed parameters, technical events, ad impressions and purchases, and the crash reporter's keys. It
/// passes on nothing until the push-messaging and crash-reporting service is up.
class FirebaseAnalytics final : public Component, public IAnalyticService {
public:
    static constexpr float FirebaseWaitTimeout = 60.0f;  ///< Seconds.

    std::string Id() const override { return "FirebaseAnalytics"; }

    void Init() override;
    void UpdateConsent() override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const engine::Json& properties) override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const engine::Json& parameters) override;
    void Purchase(const AnalyticsPurchaseInfo& purchase) override;
    void AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) override;
    void SendTechEvent(const std::string& name, const engine::Json& parameters) override;

    /// Whole numbers stay numbers, fractions become floating values, and everything else its text; null is empty text.
    static engine::Json TypedParameters(const engine::Json& parameters);

private:
    void WhenDestroyed() override;
    void RecordException(const std::exception& exception);
    static bool IsReady();
    Routine ApplyConsentWhenReady();
    static void ApplyConsent();
};

}
