#pragma once

#include "engine/reflect/TypeInfo.h"

#include <functional>

namespace game {

/// The game's rules for ads, which the advertising facade follows.
class IAdsHandler : public virtual Object {
public:
    /// Ads are switched off for this player, who gets their rewards without watching.
    virtual bool IsAdsDisabled() const = 0;
    virtual bool CanShowInterstitial() const { return false; }
    virtual bool CanLoadInterstitial() const { return false; }
    /// Tells the player that no ad is available.
    virtual void OnShowMessageNoAds() = 0;
    /// Runs the action once the ad may start.
    virtual void ShowAds(bool interstitial, std::function<void()> action) {
        static_cast<void>(interstitial);
        action();
    }
};

/// What the facade follows until the start-up installs the game's own rules.
class DummyAdsHandler final : public IAdsHandler {
public:
    bool IsAdsDisabled() const override { return false; }
    void OnShowMessageNoAds() override {}
};

}
