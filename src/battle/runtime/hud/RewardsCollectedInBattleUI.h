#pragma once

#include "battle/runtime/hud/HeroStatsWidget.h"

#include <vector>

namespace engine {
class Image;
class Label;
}

namespace game {

class IDroppedReward;

/// One row of those rewards.
class RewardCollectedInBattleUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> CountText;

    void SetTo(const IDroppedReward& reward);
};

/// The meta-game's rewards that the hero has picked up so far, a row for each kind.
class RewardsCollectedInBattleUI final : public HeroStatsWidget {
public:
    Handle<RewardCollectedInBattleUI> RewardRef;  ///< An inactive row to copy.
    std::vector<Ref<IDroppedReward>> Rewards;
    std::vector<Handle<RewardCollectedInBattleUI>> RewardsUIs;

private:
    void Bind(BattleStats& stats) override;

    void HandleRewardCollected(IDroppedReward& reward, int added);
};

}
