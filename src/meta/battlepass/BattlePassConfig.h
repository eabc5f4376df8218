#pragma once

#include "meta/battlepass/IBattlePassConfig.h"
#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class FeatureConfig;

/// What every season pass shares: the window's title, the unlock gate and the window's template.
class BattlePassCommonConfig final : public Asset {
public:
    std::string Caption;  ///< Text key of the window's title.
    Ref<FeatureConfig> Feature;
    Handle<engine::SceneObject> BattlepassUI;
};

/// A season pass: its ladder, the seasons' clock, the extra reward beyond the ladder and the passes on sale. The asset
/// itself is the in-app product of both paid tracks; the payload names the track.
class BattlePassConfigBase : public ConfigAssetWithInApp, public IBattlePassConfig {
public:
    using PurchasePassConfig = game::PurchasePassConfig;

    /// One level of the ladder.
    class LevelRewardsData final : public virtual Object, public IBattlePassLevelReward {
    public:
        int32_t Points = 0;  ///< The cumulative points at which the level is reached.
        Ref<IReward> FreeReward;
        Ref<IReward> PremiumReward;
        Ref<IReward> Premium2Reward;

        Ref<IReward> Free() const override { return FreeReward; }
        Ref<IReward> Premium() const override { return PremiumReward; }
        Ref<IReward> Premium2() const override { return Premium2Reward; }
    };

    std::string Caption;        ///< Text key: the pass's name in the clan's pass-gift messages.
    std::string AnalyticsName;  ///< "Type" of the collect event.
    Ref<BattlePassCommonConfig> Common;
    int32_t StartTime = 0;  ///< Start of season 0, in seconds of the clock with the UTC offset.
    int32_t Duration = 0;   ///< Seconds of every season.
    Ref<engine::Sprite> PointIcon;
    std::vector<Ref<LevelRewardsData>> Levels;
    int32_t ExtraRewardPoints = 0;    ///< Points of each level beyond the ladder and of each extra reward.
    int32_t ExtraRewardMaxCount = 1;  ///< Extra rewards a season gives.
    Ref<IReward> ExtraReward;         ///< None: no extra reward.
    std::vector<PurchasePassConfig> Passes;
    int32_t SaleDurationSeconds = 0;  ///< The sale window at the end of a season.
    std::vector<PurchasePassConfig> PassesWithSale;

    /// Seasons since StartTime, rounded down in single precision as the seasons have always been counted; negative
    /// before the start.
    int32_t SeasonAt(int32_t timestamp) const;
    /// The season of the device's UTC time, without the offset.
    int32_t CurrentSeason() const;
    int32_t CurrentSeasonEnd() const;

    Ref<engine::Sprite> Icon() const override { return PointIcon; }
    std::string Title() const override;
    int32_t LevelCount() const override;
    const IBattlePassLevelReward* GetLevelRewards(int32_t index) const override;
    int32_t GetLevelPoints(int32_t level) const override;
    const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type, bool withSale) const override;
    bool HasExtraReward() const override;
    Ref<engine::Sprite> ExtraRewardIcon() const override;
    int32_t ExtraRewardAmount() const override;

    /// Unique tiers, rising points and both paid tracks on sale.
    void CheckContent() const;
};

/// The season pass of the profile; it grants the track named by an unhandled purchase's payload.
class BattlePassConfig final : public BattlePassConfigBase {
public:
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

}
