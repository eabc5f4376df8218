#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <vector>

namespace game {

class FeatureConfig;
class IQuestCondition;

/// The money box: its gate, its popup and its levels, chosen by condition. The asset is the product bought for real
/// money. Content: configs/Moneybox/MoneyBox.
class MoneyBoxConfig final : public ConfigAssetWithInApp {
public:
    /// One box: how long it lives, the gems it starts with, needs before it is sold and holds at most.
    struct Level {
        int32_t Days = 0;
        int32_t GemsStart = 0;
        int32_t GemsForUnlockPurchase = 0;
        int32_t Gems = 0;
        int32_t SalesStart = 0;  ///< Discount percent shown at GemsStart.
        int32_t SalesEnd = 0;    ///< Discount percent shown at Gems.
        int32_t AddByWinLevel = 0;
        int32_t PurchaseTier = 0;
    };

    struct LevelsByCondition {
        Ref<IQuestCondition> Condition;  ///< None: met.
        std::vector<Level> Levels;
    };

    Ref<FeatureConfig> Feature;
    Handle<SceneObject> UI;
    std::vector<LevelsByCondition> LevelsByConditions;

    /// The levels of the first entry whose condition is met; none when no entry is.
    const std::vector<Level>* GetLevels() const;
    /// A purchase that finished without the popup empties the current box.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    /// Every level list is non-empty and each level's cap lies above its start.
    void CheckContent() const;
};

}
