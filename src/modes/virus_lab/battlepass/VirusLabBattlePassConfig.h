#pragma once

#include "meta/battlepass/BattlePassConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IVirusLabCondition;

/// The lab's own pass, earned with genes from marked enemies: row i is level i + 1 and needs its Points in genes;
/// past the last row an extra reward comes for every ExtraRewardGenes more. Read by the shared pass window through
/// VirusLabBattlePass.
class VirusLabBattlePassConfig final : public IBattlePassConfig {
public:
    using LevelRewardsData = BattlePassConfigBase::LevelRewardsData;

    Ref<IVirusLabCondition> UnlockCondition;  ///< None unlocks the pass at once.
    Ref<engine::Sprite> PassIcon;             ///< Written "Icon"; also the extra reward's icon.
    std::string PassTitle;                    ///< Written "Title"; a text key.
    std::vector<Ref<LevelRewardsData>> Rows;
    std::int32_t MarkedEnemiesCount = 10;  ///< Marked per refill while few genes were earned of late.
    std::int32_t ReducedMarkedEnemiesCount = 10;
    float MarkIntervalHours = 4;
    float FarmWindowHours = 24;
    Ref<IReward> ExtraReward;  ///< None: no extra rewards.
    std::int32_t ExtraRewardGenes = 100;
    std::vector<PurchasePassConfig> Passes;
    std::int32_t SaleDurationSeconds = 0;  ///< The sale opens when less run time than this remains; 0 never.
    std::vector<PurchasePassConfig> PassesWithSale;

    VirusLabBattlePassConfig();

    /// At least one second.
    std::int32_t MarkIntervalSeconds() const;
    std::int32_t FarmWindowSeconds() const;

    Ref<engine::Sprite> Icon() const override { return PassIcon; }
    std::string Title() const override;
    std::int32_t LevelCount() const override { return static_cast<std::int32_t>(Rows.size()); }
    const IBattlePassLevelReward* GetLevelRewards(std::int32_t index) const override;
    /// The genes needed to pass the level; beyond the rows every step costs ExtraRewardGenes.
    std::int32_t GetLevelPoints(std::int32_t level) const override;
    const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type, bool withSale) const override;
    bool HasExtraReward() const override { return ExtraReward != nullptr; }
    Ref<engine::Sprite> ExtraRewardIcon() const override { return PassIcon; }
    std::int32_t ExtraRewardAmount() const override { return ExtraRewardGenes; }
    bool HasFrameReward() const override { return false; }
};

}
