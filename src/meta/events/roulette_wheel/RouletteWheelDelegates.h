#pragma once

#include "meta/events/roulette/RouletteDelegateFamily.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

namespace game {

using RouletteWheelFamily = RouletteDelegateFamily<RouletteWheelComponent>;

/// Whether the current player can take part in the roulette wheel, and whether a launch of it is active.
class RouletteWheelEventAvailableDelegate final : public RouletteWheelFamily::AvailableDelegate {};

/// The roulette wheel's button in the main menu: counts down the launch and opens the wheel.
class RouletteWheelButtonDelegate final : public RouletteWheelFamily::ButtonDelegate {
public:
    void OpenEvent() override;
};

/// The roulette wheel's chip pack.
class RouletteWheelPackDelegate final : public RouletteWheelFamily::PackDelegate {
public:
    void OpenPackPopup() override;
};

/// The daily gift of the roulette wheel's pack waits.
class RouletteWheelPackNotification final : public RouletteWheelFamily::PackNotification {};

/// An item of the roulette wheel's pack can be had for an ad.
class RouletteWheelPackAdsNotification final : public RouletteWheelFamily::PackAdsNotification {};

/// The roulette wheel's badge.
class RouletteWheelNotification final : public RouletteWheelFamily::Notification<RouletteWheelPackNotification> {
protected:
    bool HasMilestoneToCollect(const RouletteWheelComponent& event) const override {
        return event.CanCollectAnyAttemptItem();
    }
};

/// The roulette wheel's ads badge.
class RouletteWheelAdsNotification final
    : public RouletteWheelFamily::AdsNotification<RouletteWheelPackAdsNotification> {};

}
