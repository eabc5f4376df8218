#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

#include <string>

namespace game {

/// The store product of both paid tracks of the lab's pass; the payload names the track as a number.
class VirusLabBattlePassInAppConfig final : public ConfigAssetWithInApp {
public:
    std::string GetAnalyticsId(const std::string& payload) const override;
    /// The track's name ("Premium"), the digits of a number that names no track, or the base's detail.
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// Gives the current player's pass the track of the payload.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

}
