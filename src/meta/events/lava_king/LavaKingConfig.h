#pragma once

#include "core/math/MinMax.h"
#include "engine/scene/SceneObject.h"
#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <vector>

namespace game {

class EquipmentItemConfig;
class IReward;
class IShopItemPrice;

/// The daily lava king challenge: the crowd a run starts with, the lives, the stages with their prizes and the price of
/// a continue after the last life. The asset is itself the product that a real-money continue buys.
class LavaKingConfig final : public ConfigAssetWithInApp {
public:
    /// A reward that waits at one level of a stage.
    struct LevelBonusReward {
        std::int32_t Level = 0;
        Ref<IReward> Reward;
    };

    /// Items an equipment stage awards to players up to a campaign level.
    struct EquipmentRewardPool {
        std::int32_t MaxMainChainLevel = 0;
        std::vector<Ref<EquipmentItemConfig>> Items;
    };

    /// One stage of a run: its levels as the crowd left after each, its prize and its screen.
    struct StageData {
        std::int32_t Gems = 0;                  ///< The prize shared among the competitors still in.
        std::vector<MinMaxInt> PlayersBySteps;  ///< Entry k - 1: competitors still in after level k.
        Ref<Sprite> Icon;
        Handle<SceneObject> UI;  ///< The stage's screen.
        std::vector<LevelBonusReward> LevelBonuses;
        std::vector<EquipmentRewardPool> EquipmentPools;
        std::int32_t EquipmentRewardAmount = 2;

        std::int32_t Levels() const { return static_cast<std::int32_t>(PlayersBySteps.size()); }
        bool IsEquipmentStage() const { return !EquipmentPools.empty(); }
    };

    std::int32_t ResetAfterMinutes = 0;  ///< How long a continue stays on offer after the last life.
    std::int32_t Players = 0;            ///< Competitors at the start of a run.
    std::int32_t Lives = 0;
    std::vector<StageData> Stages;
    Ref<IShopItemPrice> ContinuePrice;

    std::int32_t StagesCount() const { return static_cast<std::int32_t>(Stages.size()); }
    /// The stage at the index, clamped into the list; none without stages.
    const StageData* GetStage(std::int32_t index) const;
    /// A continue bought with real money and granted later: the current player's lives come back.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

}
