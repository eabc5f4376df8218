#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <vector>

namespace game {

class IReward;
class PowerFundBuyUI;

/// The power fund: funds bought one after another, each paying gems as the hero's power passes its tasks' targets;
/// after the last fund it repeats with higher targets. Also the free daily gift of its screen. The asset is the
/// product bought for real money. Content: configs/PowerFund/PowerFund.
class PowerFundConfig final : public ConfigAssetWithInApp {
public:
    struct FundTaskSettings {
        int32_t Power = 0;  ///< The hero's power must exceed this.
        int32_t GemsReward = 0;
        Ref<Sprite> RewardIcon;
    };

    struct FundSettings {
        int32_t PriceTier = 0;
        int32_t ValueAmount = 0;  ///< A percentage shown on the screen when above 0.
        std::vector<FundTaskSettings> Tasks;
    };

    Handle<PowerFundBuyUI> UI;
    int32_t LastFundAddPower = 0;
    std::vector<FundSettings> Funds;
    Ref<IReward> DailyGiftReward;

    /// Buys the active fund for an interrupted purchase and shows what it paid.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    void CheckContent() const;
};

}
