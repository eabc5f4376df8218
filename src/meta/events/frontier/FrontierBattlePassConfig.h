#pragma once

#include "meta/battlepass/BattlePassConfig.h"
#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The frontier's own pass: row n opens when frontier level n is won; past the last row an extra reward comes every
/// ExtraStepLevels levels. Read by the shared pass window through FrontierBattlePass.
class FrontierBattlePassConfig final : public IBattlePassConfig {
public:
    using LevelRewardsData = BattlePassConfigBase::LevelRewardsData;

    Ref<engine::Sprite> PassIcon;
    std::string PassTitle;  ///< A text key.
    std::vector<Ref<LevelRewardsData>> Rows;
    Ref<IReward> ExtraReward;  ///< None: no extra rewards.
    std::int32_t ExtraStepLevels = 5;
    std::vector<PurchasePassConfig> Passes;
    std::vector<PurchasePassConfig> PassesWithSale;
    std::int32_t SaleDurationSeconds = 0;  ///< The sale opens when less event time than this remains.

    Ref<engine::Sprite> Icon() const override { return PassIcon; }
    std::string Title() const override;
    std::int32_t LevelCount() const override { return static_cast<std::int32_t>(Rows.size()); }
    const IBattlePassLevelReward* GetLevelRewards(std::int32_t index) const override;
    std::int32_t GetLevelPoints(std::int32_t level) const override;
    const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type, bool withSale) const override;
    bool HasExtraReward() const override { return ExtraReward != nullptr; }
    Ref<engine::Sprite> ExtraRewardIcon() const override;
    std::int32_t ExtraRewardAmount() const override { return ExtraStepLevels; }
    bool HasFrameReward() const override { return false; }
};

/// The store product of both paid frontier passes; the payload names the track as a number.
class FrontierBattlePassInAppConfig final : public ConfigAssetWithInApp {
public:
    std::string GetAnalyticsId(const std::string& payload) const override;
    /// The track's name ("Premium", "Premium2"), or the base's detail for a payload that is not a number.
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// Gives the current player's frontier the track of the payload.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;

    /// The track a payload names; false for one that is not a number.
    static bool ParsePayload(const std::string& payload, BattlePassRewardType& type);
};

}
