#pragma once

#include "meta/ads/IAdsHandler.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

/// The game's rules for ads: who has them switched off, what a player sees when none is available, and the question
/// asked before a rewarded ad. Interstitial ads never run.
class AdsHandler final : public IAdsHandler, public IGetCurrentPlayer {
public:
    bool IsAdsDisabled() const override;
    void OnShowMessageNoAds() override;
    void ShowAds(bool interstitial, std::function<void()> action) override;
};

}
