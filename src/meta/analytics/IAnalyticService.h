#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/Json.h"
#include "meta/analytics/AnalyticsRecords.h"

#include <string>

namespace game {

/// One analytics service beside the facade. Parameters and properties are JSON objects whose members keep their order.
class IAnalyticService : public virtual Object {
public:
    /// The class's name, unless the service says otherwise; `Analytics::SendEvent` can address a service by it.
    virtual std::string Id() const = 0;
    virtual bool Enabled() const { return true; }
    virtual bool IsDebug() const { return false; }
    virtual std::string DebugInfo() const { return {}; }

    virtual void Init() = 0;
    virtual void UpdateConsent() {}
    virtual void SetUserId(const std::string& userId) {}
    virtual void SetUserProperties(const engine::Json& properties) {}
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const engine::Json& parameters) = 0;
    virtual void SendProgressEvent(const std::string& env, const std::string& stage, int status) {}
    virtual void Purchase(const AnalyticsPurchaseInfo& purchase) {}
    virtual void AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) {}
    virtual void SendTechEvent(const std::string& name, const engine::Json& parameters) {}
};

}
