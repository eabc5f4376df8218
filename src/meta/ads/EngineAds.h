#pragma once

#include "meta/ads/BaseAds.h"

#include <functional>
#include <string>

namespace game {

/// An agent kept for the engine's own ad service, which this game does not use: it can never show an ad.
class EngineAds final : public BaseAds {
public:
    std::string AdsId;
    std::string PlacementId;

    void Init() override {}
    bool CanShowAds(bool) override { return false; }
    void Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) override;
    using BaseAds::Load;
    /// Its own load, which no one calls: it only notes that a load began.
    bool Load();

private:
    std::function<void(bool)> _onCompleted;
    std::string _id;
    bool _loading = false;
    bool _loaded = false;
};

}
