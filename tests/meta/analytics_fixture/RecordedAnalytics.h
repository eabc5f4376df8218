#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

#include <string>
#include <vector>

namespace game {

/// An analytics service that writes down every event it is given, product and technical alike. Start brings up the
/// analytics facade over it with the agreements settled, so that events reach it at once.
class RecordedAnalytics final : public Component, public IAnalyticService {
public:
    /// The facade and this service on one new object; run inside a test of a clean engine.
    static Handle<RecordedAnalytics> Start();

    /// The parameters of the events of this name, in the order in which they were sent.
    std::vector<engine::Json> Sent(const std::string& name) const;

    std::string Id() const override { return "Recorded"; }
    void Init() override {}
    void SetUserId(const std::string&) override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const engine::Json& parameters) override;
    void SendTechEvent(const std::string& name, const engine::Json& parameters) override;
    /// Written down as an event "Purchase" with the purchase's "Id" and "TransactionId".
    void Purchase(const AnalyticsPurchaseInfo& purchase) override;

private:
    std::vector<std::pair<std::string, engine::Json>> _sent;
};

}
