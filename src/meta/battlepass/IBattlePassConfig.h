#pragma once

#include "engine/object/Ref.h"
#include "meta/battlepass/BattlePassRewardType.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

class IReward;

/// The three rewards of one level of a pass ladder.
class IBattlePassLevelReward {
public:
    virtual ~IBattlePassLevelReward() = default;
    virtual Ref<IReward> Free() const = 0;
    virtual Ref<IReward> Premium() const = 0;
    virtual Ref<IReward> Premium2() const = 0;

    /// The reward of one track; an unknown track fails.
    Ref<IReward> Reward(BattlePassRewardType type) const;
};

/// A purchasable pass: which track it opens and at which price tier.
struct PurchasePassConfig {
    BattlePassRewardType Type = BattlePassRewardType::Premium;
    int32_t Tier = 0;
    std::string Description;  ///< A text key, formatted with the season number.
    int32_t Value = 0;        ///< Shown in the purchase button's value badge when above 0.
};

/// A pass configuration as the pass screens read it.
class IBattlePassConfig : public virtual Object {
public:
    virtual Ref<engine::Sprite> Icon() const = 0;
    virtual std::string Title() const = 0;
    virtual int32_t LevelCount() const = 0;
    /// The level at the index clamped into the ladder; none for an empty ladder.
    virtual const IBattlePassLevelReward* GetLevelRewards(int32_t index) const = 0;
    /// Cumulative points needed to hold that many levels.
    virtual int32_t GetLevelPoints(int32_t level) const = 0;
    /// None when there is no entry for the type.
    virtual const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type, bool withSale) const = 0;
    virtual bool HasExtraReward() const = 0;
    virtual Ref<engine::Sprite> ExtraRewardIcon() const = 0;
    virtual int32_t ExtraRewardAmount() const = 0;
    virtual bool HasFrameReward() const { return true; }
};

}
