#pragma once

#include "meta/ads/BaseAds.h"

#include <functional>
#include <string>

namespace game {

/// An agent kept for a network the game does not use: it can never show an ad.
class IronSourceAds final : public BaseAds {
public:
    std::string AndroidKey;

    void Init() override {}
    bool CanShowAds(bool) override { return false; }
    void Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) override;

private:
    std::function<void(bool)> _onCompleted;
    std::string _id;
};

}
