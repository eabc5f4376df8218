#pragma once

#include "meta/events/roulette/RouletteDelegateFamily.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"

namespace game {

using RouletteShootingFamily = RouletteDelegateFamily<RouletteShootingComponent>;

/// Whether the current player can take part in the roulette shooting, and whether a launch of it is active.
class RouletteShootingEventAvailableDelegate final : public RouletteShootingFamily::AvailableDelegate {};

/// The roulette shooting's button in the main menu: counts down the launch and opens the target.
class RouletteShootingButtonDelegate final : public RouletteShootingFamily::ButtonDelegate {
public:
    void OpenEvent() override;
};

/// The roulette shooting's chip pack.
class RouletteShootingPackDelegate final : public RouletteShootingFamily::PackDelegate {
public:
    void OpenPackPopup() override;
};

/// The daily gift of the roulette shooting's pack waits.
class RouletteShootingPackNotification final : public RouletteShootingFamily::PackNotification {};

/// An item of the roulette shooting's pack can be had for an ad.
class RouletteShootingPackAdsNotification final : public RouletteShootingFamily::PackAdsNotification {};

/// The roulette shooting's badge.
class RouletteShootingNotification final
    : public RouletteShootingFamily::Notification<RouletteShootingPackNotification> {
protected:
    bool HasMilestoneToCollect(const RouletteShootingComponent& event) const override {
        return event.CanCollectAnyAttemptReward();
    }
};

/// The roulette shooting's ads badge.
class RouletteShootingAdsNotification final
    : public RouletteShootingFamily::AdsNotification<RouletteShootingPackAdsNotification> {};

}
