#pragma once

#include "engine/scene/Component.h"
#include "meta/analytics/IAnalyticService.h"

namespace game {

/// A service kept for the ByteBrew service, which this game does not use: it takes every call and sends nothing.
class ByteBrewAnalytics final : public Component, public IAnalyticService {
public:
    std::string Id() const override { return "ByteBrewAnalytics"; }
    void Init() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const engine::Json&) override {}
};

}
