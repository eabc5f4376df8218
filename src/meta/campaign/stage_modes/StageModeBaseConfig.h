#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/arena/LevelPreset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class AlternativeModesStartUI;
class FeatureConfig;
class MetaResourceTicketConfig;

/// The configuration that every ticket-based mode shares: its gate, tickets, refill, start popup and the stage table
/// whose rows give each stage's power level and reward amounts.
class StageModeBaseConfig : public Asset {
public:
    /// A stage reward whose amount the table's column sets.
    struct LevelReward {
        Ref<IReward> Reward;
        int Column = 2;
        bool ForFastComplete = false;  ///< Paid by a fast completion only, but listed among the stage's rewards.
    };

    Ref<FeatureConfig> Feature;
    game::BattleType BattleType = game::BattleType::None;
    int FreeAttempts = 0;
    bool ResetFreeAttempsDaily = false;
    int AttemptCooldown = 0;  ///< Seconds a free ticket takes to refill.
    Handle<AlternativeModesStartUI> StartUI;
    Ref<Sprite> StartUIImage;  ///< Optional.
    Ref<MetaResourceTicketConfig> Ticket;
    int AdsAttempts = 0;       ///< Tickets for advertisements a day.
    std::string LevelCaption;  ///< With the stage as its argument.
    std::vector<LevelReward> ModeRewards;
    FeaturesPreset GeneralFeatures;
    GridFloat Table;  ///< Column 0 stage, 1 power level, the rest reward amounts.

    virtual ~StageModeBaseConfig() = default;

    /// The table's power level at a stage, rounded up.
    int GetPower(int stage) const;
    /// The amount of a stage reward at a stage, rounded up; the index is clamped into the list.
    int GetRewardAmount(int stage, int rewardIndex) const;
    /// Copies of the stage's rewards with their amounts; rewards whose amount is below 1 are left out.
    virtual std::vector<Ref<IReward>> GetEndLevelRewards(int stage, bool skipForFastComplete) const;
    void CheckContent() const;

private:
    float TableValue(int stage, int column) const;
};

}
