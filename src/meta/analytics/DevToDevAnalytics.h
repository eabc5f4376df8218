#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

namespace game {

/// A service kept for the devtodev service, which this game does not use: it takes every call and sends nothing.
class DevToDevAnalytics final : public Component, public IAnalyticService {
public:
    std::string Id() const override { return "DevToDevAnalytics"; }
    void Init() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const engine::Json&) override {}
};

}
