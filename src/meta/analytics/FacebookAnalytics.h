/*
 * Init() opens the way for consent updates and app resumes, which are ignored before it; purchases
 * do not wait for it, and named events are dropped.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

namespace game {

/// App activation, consent and real-money purchases for the social network's app events.
class FacebookAnalytics final : public Component, public IAnalyticService {
public:
    // Set by the first Init(); the class's own code does not clear it again.
    bool SdkInitialized = false;

    std::string Id() const override { return "FacebookAnalytics"; }

    void Init() override;
    void UpdateConsent() override;
    void SendEvent(const std::string& name) override {}
    void SendEvent(const std::string& name, const engine::Json& parameters) override {}
    void Purchase(const AnalyticsPurchaseInfo& purchase) override;

private:
    void WhenAppPaused(bool paused) override;
    void OnInitialized();
    static void ApplyConsent();
    static void ActivateApp();
};

}
