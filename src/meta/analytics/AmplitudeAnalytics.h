#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

namespace game {

/// Product analytics: every game event, the user properties and purchase revenue.
class AmplitudeAnalytics final : public Component, public IAnalyticService {
public:
    static constexpr const char* DisabledKey = "AmplitudeDisabled";
    static constexpr const char* DefaultServer = "https://analytics.dustward.invalid/";

    std::string ApiKey;  ///< Empty until the project has one.
    std::string ApiKeyIos;
    bool Inited = false;
    static int DebugInitCallCount;

    std::string Id() const override { return "AmplitudeAnalytics"; }
    bool Enabled() const override;
    std::string DebugInfo() const override;

    void Init() override;
    void UpdateConsent() override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const engine::Json& properties) override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const engine::Json& parameters) override;
    void Purchase(const AnalyticsPurchaseInfo& purchase) override;

    /// A positive tier is the price; a negative one is minus the price in hundredths.
    static double PriceOf(int tier);

private:
    void WhenDestroyed() override;
    void Start();
    void ApplyConsent();
};

}
