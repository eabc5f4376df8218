#pragma once

#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteDelegateFamily.h"

namespace game {

using RouletteFamily = RouletteDelegateFamily<RouletteComponent>;

/// Whether the current player can take part in the roulette, and whether a launch of it is active.
class RouletteEventAvailableDelegate final : public RouletteFamily::AvailableDelegate {};

/// The roulette's button in the main menu: counts down the launch and opens the roulette.
class RouletteButtonDelegate final : public RouletteFamily::ButtonDelegate {
public:
    void OpenEvent() override;
};

/// The roulette's chip pack.
class RoulettePackDelegate final : public RouletteFamily::PackDelegate {
public:
    void OpenPackPopup() override;
};

/// The daily gift of the roulette's pack waits.
class RoulettePackNotification final : public RouletteFamily::PackNotification {};

/// An item of the roulette's pack can be had for an ad.
class RoulettePackAdsNotification final : public RouletteFamily::PackAdsNotification {};

/// The roulette's badge.
class RouletteNotification final : public RouletteFamily::Notification<RoulettePackNotification> {
protected:
    bool HasMilestoneToCollect(const RouletteComponent& event) const override {
        return event.CanCollectAnyAttemptReward();
    }
};

/// The roulette's ads badge.
class RouletteAdsNotification final : public RouletteFamily::AdsNotification<RoulettePackAdsNotification> {};

}
